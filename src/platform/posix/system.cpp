#include "platform/system.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "platform/posix/hardware_files.h"
#include "platform/text.h"

namespace vyr::platform {

uint32_t LastError() { return errno; }

std::string ErrorText(uint32_t code) { return std::generic_category().message(code) + '\n'; }

std::optional<int64_t> ReadPerformanceCounter() {
  return std::chrono::steady_clock::now().time_since_epoch().count();
}

void WriteDebugOutput(const char* text) {
  if (std::getenv("VYR_TRACE")) std::fputs(text, stderr);
}

std::optional<std::string> ToCodePage(std::u16string_view text, CodePage) {
  std::string utf8 = ToUtf8(text);
  if (ToUtf16(utf8) != text) return std::nullopt;
  return utf8;
}

std::u16string FromAnsiCodePage(std::string_view text) { return ToUtf16(text); }

std::optional<uint64_t> AvailablePageFileBytes() {
  const auto memory = ReadMemoryBytes("/", "MemAvailable");
  if (!memory) return std::nullopt;
  return *memory + ReadMemoryBytes("/", "SwapFree").value_or(0);
}

std::optional<std::u16string> NewGuidText() {
  std::string text;
  if (!(std::ifstream("/proc/sys/kernel/random/uuid") >> text)) return std::nullopt;
  return ToUtf16(text);
}

ProcessorCountResult CountLogicalProcessors(uint32_t& count) {
  const long online = sysconf(_SC_NPROCESSORS_ONLN);
  if (online < 1) return ProcessorCountResult::kFailed;
  count = online;
  return ProcessorCountResult::kOk;
}

}  // namespace vyr::platform
