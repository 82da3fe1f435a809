// What an editor offers to its plug-ins: memory handles and suites. Their functions take no
// context, so there is one set for the process.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "abi/effect.h"
#include "abi/importer.h"

namespace vyr::editor {

inline constexpr int64_t kTicksPerSecond = 254'016'000'000;

// How the editor behaves. Change it only while no call into the module is running.
struct Behaviour {
  uint32_t applicationCode = AppInfoSuite::kEditorCode;
  std::optional<uint64_t> availableBytes;  // Offered to importers; by default what the system has.
  int32_t rowPadding = 0;                  // Extra bytes in each row of a new frame.
  std::string withheldSuite;               // The name of a suite that cannot be acquired.
};
Behaviour& CurrentBehaviour();

// What the module holds of the editor's, and what it has asked for.
struct Ledger {
  std::atomic<int> handles = 0;
  std::atomic<int> locks = 0;
  std::atomic<int> suites = 0;
  std::atomic<uint64_t> lastReservation = 0;
};
Ledger& CurrentLedger();

const StandardParameters& Standard();
const HostMemoryFunctions& Memory();
const SuiteAccess& Suites();

// The editor's frame cache keeps, for each importer that asks for it, the frame added last.
void CacheFramesOf(int32_t importerId, bool cache);

// The text that the module put into a host string.
std::string TextOf(const HostString& string);

}  // namespace vyr::editor
