#pragma once

#include <string>
#include <string_view>

namespace vyr::platform {

// Both conversions put U+FFFD in the place of what is not well-formed.
std::string ToUtf8(std::u16string_view text);
std::u16string ToUtf16(std::string_view utf8);

// Folds the letters of ASCII only, whatever the locale.
bool EqualsIgnoringCase(std::u16string_view a, std::u16string_view b);

}  // namespace vyr::platform
