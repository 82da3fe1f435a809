#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vyr::platform {

// The system's code for this thread's last failed call, and its text (empty when it has none).
uint32_t LastError();
std::string ErrorText(uint32_t code);

// Sends the text to the debugger; on POSIX to standard error when VYR_TRACE is set.
void WriteDebugOutput(const char* text);

enum class CodePage { kAnsi, kOem };

// 8-bit text in one of the system's code pages (both are UTF-8 on POSIX).
// None when the code page cannot hold every character exactly.
std::optional<std::string> ToCodePage(std::u16string_view text, CodePage codePage);

// Bytes that mean nothing in the ANSI code page become a substitute character.
std::u16string FromAnsiCodePage(std::string_view text);

// How many more bytes the process could commit: free memory and free page file.
std::optional<uint64_t> AvailablePageFileBytes();

// A new GUID as 32 lower-case hexadecimal digits in the groups 8-4-4-4-12, without braces.
std::optional<std::u16string> NewGuidText();

enum class ProcessorCountResult { kOk = 0, kNoSuchFunction = 1, kOutOfMemory = 2, kFailed = 3 };

// Writes the count only on success.
ProcessorCountResult CountLogicalProcessors(uint32_t& count);

// A steady count of short ticks, for measuring durations against each other.
std::optional<int64_t> ReadPerformanceCounter();

// What the processor offers and the system lets a program use.
inline bool HasSse41() { return __builtin_cpu_supports("sse4.1"); }
inline bool HasAvx2() { return __builtin_cpu_supports("avx2"); }

}  // namespace vyr::platform
