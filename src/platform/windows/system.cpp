/*
 * Gathers small system services: error codes and texts, the performance counter, debug output,
 * code page conversion, page file space, new GUIDs and the logical processor count. The functions
 * are independent and keep no state of their own. Those that can fail mostly answer nullopt, while
 * the processor count has a result code for each kind of failure.
 */
#include "platform/system.h"

#include <windows.h>

#include <objbase.h>

#include <bit>
#include <memory>
#include <new>
#include <vector>

#include "platform/text.h"
#include "platform/windows/wide_text.h"

namespace vyr::platform {

uint32_t LastError() { return GetLastError(); }

std::string ErrorText(uint32_t code) {
  char text[512];
  // Inserts are ignored because no arguments are supplied for them. An unknown code gives length 0
  // and thus an empty text.
  const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                      nullptr, code, 0, text, sizeof text, nullptr);
  return {text, length};
}

std::optional<int64_t> ReadPerformanceCounter() {
  LARGE_INTEGER ticks;
  if (!QueryPerformanceCounter(&ticks)) return std::nullopt;
  return ticks.QuadPart;
}

void WriteDebugOutput(const char* text) { OutputDebugStringA(text); }

std::optional<std::string> ToCodePage(std::u16string_view text, CodePage codePage) {
  const UINT page = codePage == CodePage::kAnsi ? GetACP() : GetOEMCP();
  // The call below refuses its own flag on a system that is set to UTF-8.
  if (page == CP_UTF8 || text.empty()) return ToUtf8(text);

  constexpr size_t kMostBytesPerUnit = 4;
  const std::wstring wide = ToWide(text);
  std::string narrow(wide.size() * kMostBytesPerUnit, '\0');
  BOOL replaced = FALSE;
  narrow.resize(WideCharToMultiByte(page, WC_NO_BEST_FIT_CHARS, wide.data(), wide.size(),
                                    narrow.data(), narrow.size(), nullptr, &replaced));
  // A failed conversion leaves nothing, and `replaced` tells that some character has no place in
  // the code page. Both give nullopt, so no text with substitutes gets out.
  if (narrow.empty() || replaced) return std::nullopt;
  return narrow;
}

std::u16string FromAnsiCodePage(std::string_view text) {
  std::wstring wide(text.size(), L'\0');  // No byte makes more than one unit.
  wide.resize(MultiByteToWideChar(CP_ACP, 0, text.data(), text.size(), wide.data(), wide.size()));
  return FromWide(wide);
}

std::optional<uint64_t> AvailablePageFileBytes() {
  MEMORYSTATUSEX status = {};
  status.dwLength = sizeof status;
  if (!GlobalMemoryStatusEx(&status)) return std::nullopt;
  return status.ullAvailPageFile;
}

std::optional<std::u16string> NewGuidText() {
  GUID guid;
  RPC_WSTR digits = nullptr;
  if (FAILED(CoCreateGuid(&guid)) || UuidToStringW(&guid, &digits) != RPC_S_OK) return std::nullopt;
  // RpcStringFreeW takes the address of the string pointer, so the guard holds &digits and not the
  // text itself.
  const std::unique_ptr<RPC_WSTR, decltype(&RpcStringFreeW)> freeAtEnd(&digits, RpcStringFreeW);
  return FromWide(reinterpret_cast<const wchar_t*>(digits));
}

// `count` is written only once the records have been read, so any result but kOk leaves the
// caller's value alone. The handler covers the growth of the record buffer.
ProcessorCountResult CountLogicalProcessors(uint32_t& count) try {
  const auto query =
      reinterpret_cast<decltype(&GetLogicalProcessorInformation)>(reinterpret_cast<void*>(
          GetProcAddress(GetModuleHandleW(L"kernel32"), "GetLogicalProcessorInformation")));
  if (!query) return ProcessorCountResult::kNoSuchFunction;

  std::vector<SYSTEM_LOGICAL_PROCESSOR_INFORMATION> records;
  // The first call has no room and answers the bytes needed; the loop resizes and asks again. With
  // 32-byte records, 320 bytes make 10 records. Should the need grow in between, another round
  // follows.
  for (DWORD size = 0; !query(records.data(), &size); records.resize(size / sizeof records[0])) {
    if (GetLastError() != ERROR_INSUFFICIENT_BUFFER) return ProcessorCountResult::kFailed;
  }
  count = 0;
  for (const auto& record : records) {
    // A core's mask has one bit for each of its logical processors, so a core with mask 0b11 adds
    // 2.
    if (record.Relationship == RelationProcessorCore) count += std::popcount(record.ProcessorMask);
  }
  return ProcessorCountResult::kOk;
} catch (const std::bad_alloc&) {
  return ProcessorCountResult::kOutOfMemory;
}

}  // namespace vyr::platform
