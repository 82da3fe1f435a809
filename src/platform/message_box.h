#pragma once

#include <string_view>

namespace vyr::platform {

enum class MessageButtons { kOk, kYesNo };
enum class MessageAnswer { kNone = 0, kOk = 1, kYes = 6, kNo = 7 };

// Shows a system-modal box without an owner and waits for the user.
// On POSIX it is a line on standard error, and a question is answered with No.
MessageAnswer ShowMessageBox(std::u16string_view title, std::u16string_view text,
                             MessageButtons buttons);

}  // namespace vyr::platform
