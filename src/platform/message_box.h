#pragma once

#include <string_view>

namespace vyr::platform {

enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { None = 0, Ok = 1, Yes = 6, No = 7 };

// Shows a system-modal box without an owner and waits for the user.
// On POSIX it is a line on standard error, and a question is answered with No.
MessageAnswer ShowMessageBox(std::u16string_view title, std::u16string_view text,
                             MessageButtons buttons);

}  // namespace vyr::platform
