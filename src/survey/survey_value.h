// How a text from a clip or from the system becomes the content of an XML element.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vyr {

inline constexpr size_t kMaxSurveyValueBytes = 256;

// Puts U+FFFD in the place of each byte that is not UTF-8, each control character and each other
// character that XML forbids, and writes "&", "<" and the ">" of "]]>" as entities.
std::string EscapeSurveyValue(std::string_view text);

// Cuts an escaped text to at most kMaxSurveyValueBytes, never inside a character or an entity.
std::string LimitSurveyValue(std::string escaped);

}  // namespace vyr
