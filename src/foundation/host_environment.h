// Facts about the running process and its files.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/system.h"

namespace vyr {

// The full path of the process's executable, which is the host.
std::u16string GetHostExePath();

// A file's product version as "a.b.c.d", or "a.b.c" in the short form; empty when it has none.
std::u16string GetVersionString(std::u16string_view modulePath, bool shortForm);

// Major, minor, build, revision.
using FileVersion = std::array<uint16_t, 4>;

// A failure leaves the version as it was and writes one line to standard error.
bool GetModuleFileVersion(std::u16string_view modulePath, FileVersion& version);

// Writes the count only on success.
platform::ProcessorCountResult GetLogicalProcessorCount(uint32_t& count);

// The hardware thread count, else the logical processor count, else 1.
uint32_t GetWorkerCount();

}  // namespace vyr
