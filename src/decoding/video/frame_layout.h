// The size and the planes of a decoded picture in each pixel format.
#pragma once

#include <cstdint>

#include "abi/decoder_library.h"

namespace vyr {

struct FrameSize {
  int64_t bytes = 0;
  int32_t stride = 0;       // of the first plane; negative for the RGB formats kept bottom-up
  int64_t startOffset = 0;  // of the top row when the stride is negative
};

// All zero for an unknown format and for a width or height outside 1 to 65535.
FrameSize GetFourCCFrameSize(int width, int height, FourCC fourCC);

// Describes a picture in `buffer`, whose first plane has rows of |firstStride| bytes. `bottomUp`
// counts only for the RGB formats that can lie either way. An unknown format gets no planes.
MCFrameDescriptor FillFrameDescriptor(int width, int height, FourCC fourCC, uint8_t* buffer,
                                      bool bottomUp, int32_t firstStride);

}  // namespace vyr
