#pragma once

#include <string_view>

namespace vyr::platform {

// Starts a program and does not wait for it. `arguments` is the command line after the program's
// name, so it begins with a blank; blanks separate arguments, except between double quotes.
bool StartProgram(std::u16string_view path, std::u16string_view arguments);

// Whether a process runs the executable at exactly this full path.
bool IsProgramRunning(std::u16string_view path);

// Hands the address to the user's browser. The caller has checked that it is a web address.
bool OpenWebAddress(std::u16string_view address);

}  // namespace vyr::platform
