// What the samplers read, and the unit of work that they are handed.
#pragma once

#include <cstdint>

#include "optra/projection/source_point.h"

namespace vyr {

// A bicubic sample takes this many taps along each axis.
inline constexpr int kTaps = 4;

// At least two pixels wide, and no larger than kMaxSourceBytes.
struct SourcePicture {
  const uint8_t* data;
  int width;
  int height;
  int rowBytes;
  bool wholePicture;  // One eye; otherwise the v216 taps keep to the half that they start in.
};

// The vector code addresses the source with 32-bit offsets.
inline constexpr int64_t kMaxSourceBytes = INT32_MAX;

// Renders `count` consecutive pixels to `out`. In the 4:2:2 formats the first one carries Cb.
using RunFunction = void (*)(const SourcePicture& source, ConstPointRow points, int count,
                             uint8_t* out);

}  // namespace vyr
