/*
 * Shows a system-modal message box without an owner window and turns the pressed button into a
 * platform-neutral answer; a box that fails to show gives kNone.
 */
#include "platform/message_box.h"

#include <windows.h>

#include "platform/windows/wide_text.h"

namespace vyr::platform {

MessageAnswer ShowMessageBox(std::u16string_view title, std::u16string_view text,
                             MessageButtons buttons) {
  const UINT style = (buttons == MessageButtons::kOk ? MB_OK : MB_YESNO) | MB_SYSTEMMODAL;
  switch (MessageBoxW(nullptr, ToWide(text).c_str(), ToWide(title).c_str(), style)) {
    case IDOK:
      return MessageAnswer::kOk;
    case IDYES:
      return MessageAnswer::kYes;
    case IDNO:
      return MessageAnswer::kNo;
    default:
      return MessageAnswer::kNone;
  }
}

}  // namespace vyr::platform
