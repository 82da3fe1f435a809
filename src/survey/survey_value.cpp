#include "survey/survey_value.h"

#include <algorithm>

#include "platform/text.h"

namespace vyr {
namespace {

constexpr char16_t kReplacement = u'\uFFFD';

bool IsUnfitForXml(char16_t c) {
  const bool isControl = c < u' ' || (c >= u'\x7F' && c <= u'\x9F');
  return isControl || c > kReplacement;
}

bool ContinuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::string EscapeSurveyValue(std::string_view text) {
  std::u16string wellFormed = platform::ToUtf16(text);
  std::ranges::replace_if(wellFormed, IsUnfitForXml, kReplacement);

  std::string escaped;
  for (const char c : platform::ToUtf8(wellFormed)) {
    if (c == '&') {
      escaped += "&amp;";
    } else if (c == '<') {
      escaped += "&lt;";
    } else if (c == '>' && escaped.ends_with("]]")) {
      escaped += "&gt;";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

std::string LimitSurveyValue(std::string escaped) {
  if (escaped.size() <= kMaxSurveyValueBytes) return escaped;
  size_t end = kMaxSurveyValueBytes;
  while (ContinuesCharacter(escaped[end])) --end;
  // Every ampersand starts an entity.
  const size_t entity = escaped.rfind('&', end);
  if (entity != escaped.npos && escaped.find(';', entity) >= end) end = entity;
  escaped.resize(end);
  return escaped;
}

}  // namespace vyr
