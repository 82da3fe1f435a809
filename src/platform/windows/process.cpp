/*
 * Starts programs, finds out whether a program is running and opens web addresses through the
 * shell. The search for a running program walks a process snapshot, narrowing by file name before
 * it compares full paths. Failures come back as false.
 */
#include "platform/process.h"

#include <windows.h>

#include <psapi.h>
#include <shellapi.h>
#include <tlhelp32.h>

#include <memory>

#include "platform/path.h"
#include "platform/windows/wide_text.h"

namespace vyr::platform {
namespace {

using OwnedHandle = std::unique_ptr<void, decltype(&CloseHandle)>;

// Ignores case as the file system does, also beyond ASCII.
bool IsSamePath(const wchar_t* a, const std::wstring& b) {
  return CompareStringOrdinal(a, -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
}

// A process that can't be opened or asked for its path counts as not matching, so the search goes
// on to the next one.
bool RunsImage(DWORD processId, const std::wstring& path) {
  const OwnedHandle process(
      OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId), CloseHandle);
  wchar_t image[MAX_PATH + 1] = {};
  return process && K32GetModuleFileNameExW(process.get(), nullptr, image, MAX_PATH) != 0 &&
         IsSamePath(image, path);
}

}  // namespace

bool StartProgram(std::u16string_view path, std::u16string_view arguments) {
  // CreateProcessW may write into the command line, so it needs a modifiable copy. The text is
  // passed on as it is, without the program's path in front.
  std::wstring commandLine = ToWide(arguments);
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process;
  if (!CreateProcessW(ToWide(path).c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &process)) {
    return false;
  }
  // Closing these handles doesn't end the program; it only gives up our hold on it.
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

bool IsProgramRunning(std::u16string_view path) {
  const HANDLE handle = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (handle == INVALID_HANDLE_VALUE) return false;
  const OwnedHandle snapshot(handle, CloseHandle);

  const std::wstring fullPath = ToWide(path);
  const std::wstring fileName = ToWide(FileName(path));
  PROCESSENTRY32W entry = {};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(handle, &entry); more; more = Process32NextW(handle, &entry)) {
    // A snapshot entry carries just the file name, so only processes with the right name are
    // opened for the full path.
    if (IsSamePath(entry.szExeFile, fileName) && RunsImage(entry.th32ProcessID, fullPath))
      return true;
  }
  return false;
}

bool OpenWebAddress(std::u16string_view address) {
  constexpr INT_PTR kLastErrorAnswer = 32;
  const HINSTANCE answer =
      ShellExecuteW(nullptr, L"open", ToWide(address).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  return reinterpret_cast<INT_PTR>(answer) > kLastErrorAnswer;
}

}  // namespace vyr::platform
