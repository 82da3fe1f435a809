/*
 * Parses the text of a metadata query into a directory, a tag and perhaps an element.
 * ParseQueryPath narrows the path to UTF-8, and the helpers then eat it from the front in the
 * order of the grammar, sharing nothing but the view of what is left.
 */
#include "standins/image_library/query_path.h"

#include <charconv>
#include <string>

#include "platform/text.h"

namespace vyr::image_library {
namespace {

// Each takes what it recognises off the front of the text.

bool Take(std::string_view& text, std::string_view prefix) {
  // A mismatch leaves the text untouched, so that TakeDirectory can try one name after another.
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

template <class Number>
bool TakeNumber(std::string_view& text, int base, Number& number) {
  // Accepts no sign, space or "0x", and fails on a number too large for its type: "10000" in base
  // 16 does not fit a uint16_t tag.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
  text.remove_prefix(end - text.data());
  return error == std::errc();
}

std::optional<Directory> TakeDirectory(std::string_view& text) {
  if (Take(text, "$(IFD)")) return Directory::kIfd0;
  if (Take(text, "$(EXIF)")) return Directory::kExif;
  if (Take(text, "$(MAKERNOTE)")) return Directory::kMakerNote;
  return std::nullopt;
}

}  // namespace

std::optional<TagQuery> ParseQueryPath(std::u16string_view path) {
  const std::string narrow = platform::ToUtf8(path);
  std::string_view text = narrow;
  // The result is ignored because the leading slash is optional.
  Take(text, "/");
  const std::optional<Directory> directory = TakeDirectory(text);
  uint16_t tag = 0;
  if (!directory || !Take(text, "/{ushort=0x") || !TakeNumber(text, 16, tag) || !Take(text, "}")) {
    return std::nullopt;
  }
  if (text.empty()) return TagQuery{*directory, tag};

  uint32_t element = 0;
  // "[17]" gives element 17. "[]" fails for want of digits, and "[17]x" because the bracket must
  // be the last character.
  if (!Take(text, "[") || !TakeNumber(text, 10, element) || text != "]") return std::nullopt;
  return TagQuery{*directory, tag, element};
}

}  // namespace vyr::image_library
