#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/worker_pool.h"
#include "tools/clip_maker/recipe.h"

namespace vyr::clip_maker {

// Red, green and blue planes of 16-bit codes.
struct Picture {
  int width = 0;
  int height = 0;
  std::array<std::vector<uint16_t>, 3> planes;
};

// Grey sensor noise. Its pattern depends on the seed alone.
struct Noise {
  double deviation = 0;  // In 8-bit codes.
  int seed = 0;
};

// Three bytes a pixel, red first, rows without padding.
std::vector<uint8_t> ToRgb24(const Picture& picture, Noise noise, KroQueueThread& pool);

// BT.709 planes Y, Cb and Cr back to back: bytes in 4:2:0 for H.264, little-endian 16-bit words in
// 4:2:2 for HEVC. `planes` is resized to fit.
void ToYCbCr(const Picture& picture, Noise noise, const Recipe& recipe, KroQueueThread& pool,
             std::vector<uint8_t>& planes);

}  // namespace vyr::clip_maker
