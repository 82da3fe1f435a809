#include "platform/message_box.h"

#include <algorithm>
#include <cstdio>

#include "platform/text.h"

namespace vyr::platform {

MessageAnswer ShowMessageBox(std::u16string_view title, std::u16string_view text,
                             MessageButtons buttons) {
  std::string line = ToUtf8(title) + ": " + ToUtf8(text);
  std::ranges::replace(line, '\n', ' ');
  std::fprintf(stderr, "%s\n", line.c_str());
  return buttons == MessageButtons::kOk ? MessageAnswer::kOk : MessageAnswer::kNo;
}

}  // namespace vyr::platform
