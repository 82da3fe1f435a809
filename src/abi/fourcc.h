#pragma once

#include <cstdint>

namespace vyr {

// A code of four ASCII characters.
using FourCC = uint32_t;

// First character in the highest byte: box types, sample entries, file kinds, application codes.
constexpr FourCC BoxCode(const char (&text)[5]) {
  FourCC code = 0;
  for (int i = 0; i < 4; ++i) code = code << 8 | static_cast<uint8_t>(text[i]);
  return code;
}

// First character in the lowest byte: pixel formats.
constexpr FourCC PixelCode(const char (&text)[5]) { return __builtin_bswap32(BoxCode(text)); }

}  // namespace vyr
