#pragma once

#include <array>
#include <cstdint>

#include "tools/clip_maker/scene/pattern.h"

namespace vyr::clip_maker {

enum class ColourSpace { kSrgb, kAdobeRgb };

// Red, green and blue as a file stores them, from 0 to `kWhiteCode`.
using Codes = std::array<uint16_t, 3>;
inline constexpr int kWhiteCode = 65535;

Codes Encode(Colour light, ColourSpace space);

double SrgbToLight(uint8_t code);

}  // namespace vyr::clip_maker
