#include "platform/process.h"

#include <windows.h>

#include <shellapi.h>

#include "platform/windows/wide_text.h"

namespace vyr::platform {

bool StartProgram(std::u16string_view path, std::u16string_view arguments) {
  std::wstring commandLine = ToWide(arguments);
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process;
  if (!CreateProcessW(ToWide(path).c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &process)) {
    return false;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

bool OpenWebAddress(std::u16string_view address) {
  constexpr INT_PTR kLastErrorAnswer = 32;
  const HINSTANCE answer =
      ShellExecuteW(nullptr, L"open", ToWide(address).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  return reinterpret_cast<INT_PTR>(answer) > kLastErrorAnswer;
}

}  // namespace vyr::platform
