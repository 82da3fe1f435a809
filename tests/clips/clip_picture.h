#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "tools/clip_maker/geometry.h"

namespace vyr::test {

// Three bytes a pixel, rows without padding.
struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;

  uint8_t* At(int x, int y) { return &pixels.at(3 * (static_cast<size_t>(y) * width + x)); }

  // The pixel that covers a point.
  std::array<uint8_t, 3> ColourAt(clip_maker::Vec2 point) const;
};

// One picture of a test clip, decoded by the package's libraries as for a calibration, but without
// colour matching. Leaves the image library loaded. Throws when a step fails.
RgbPicture DecodeTestClip(std::string_view name, int frame = 0);

}  // namespace vyr::test
