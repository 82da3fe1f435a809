#include "platform/text.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace vyr::platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstOfTwoUnits = 0x10000;

// The first code point that needs a UTF-8 sequence of that many bytes.
constexpr char32_t kFirstOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

bool IsSurrogate(char32_t c) { return (c & ~0x7FFu) == kHighSurrogate; }
bool IsLowSurrogate(char32_t c) { return (c & ~0x3FFu) == kLowSurrogate; }

// Takes one code point off the front of a text that is not empty.
char32_t TakeCodePoint(std::u16string_view& text) {
  const char32_t first = text.front();
  text.remove_prefix(1);
  if (!IsSurrogate(first)) return first;
  if (IsLowSurrogate(first) || text.empty() || !IsLowSurrogate(text.front())) return kReplacement;
  const char32_t second = text.front();
  text.remove_prefix(1);
  return kFirstOfTwoUnits + ((first - kHighSurrogate) << 10) + (second - kLowSurrogate);
}

// Likewise; of a sequence that is not well-formed it takes only the first byte.
char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text.front());
  text.remove_prefix(1);
  const size_t length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4 || text.size() < length - 1) return kReplacement;

  char32_t c = lead & (0x7F >> length);
  for (const char next : text.substr(0, length - 1)) {
    if ((next & 0xC0) != 0x80) return kReplacement;
    c = (c << 6) | (next & 0x3F);
  }
  if (c < kFirstOfLength[length] || c > kLastCodePoint || IsSurrogate(c)) return kReplacement;
  text.remove_prefix(length - 1);
  return c;
}

void Append(std::string& text, char32_t c) {
  int length = 4;
  while (c < kFirstOfLength[length]) --length;
  const unsigned leadBits = length == 1 ? 0 : 0xFF00 >> length;
  int shift = 6 * (length - 1);
  text += static_cast<char>(leadBits | (c >> shift));
  while ((shift -= 6) >= 0) text += static_cast<char>(0x80 | ((c >> shift) & 0x3F));
}

void Append(std::u16string& text, char32_t c) {
  if (c >= kFirstOfTwoUnits) {
    text += static_cast<char16_t>(kHighSurrogate + ((c - kFirstOfTwoUnits) >> 10));
    c = kLowSurrogate + (c & 0x3FF);
  }
  text += static_cast<char16_t>(c);
}

template <typename To, typename From>
To Transcode(From text) {
  To result;
  while (!text.empty()) Append(result, TakeCodePoint(text));
  return result;
}

}  // namespace

std::string ToUtf8(std::u16string_view text) { return Transcode<std::string>(text); }

std::u16string ToUtf16(std::string_view utf8) { return Transcode<std::u16string>(utf8); }

bool EqualsIgnoringCase(std::u16string_view a, std::u16string_view b) {
  const auto fold = [](char16_t c) { return c >= u'a' && c <= u'z' ? c - (u'a' - u'A') : c; };
  return std::ranges::equal(a, b, {}, fold, fold);
}

}  // namespace vyr::platform
