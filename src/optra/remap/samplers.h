// The scalar bicubic samplers: the reference that the vector code is held against.
//
// Pixel p covers [p, p + 1). A point outside the picture gives zeros; near an edge the taps outside
// are left out. Results are truncated and limited to the format's range.
#pragma once

#include <array>

#include "optra/remap/source_picture.h"

namespace vyr {

using RgbSample = std::array<int, 3>;

struct YuvSample {
  int luma = 0;
  int chroma = 0;  // Counted from the neutral value.
};

RgbSample SampleBicubicRGB24(const SourcePicture& source, double x, double y);
RgbSample SampleBicubicRGB24Swapped(const SourcePicture& source, double x, double y);
RgbSample SampleBicubicRGB48(const SourcePicture& source, double x, double y);

// `chromaKind` is 0 for Cb and 1 for Cr.
YuvSample SampleBicubicYUY2(const SourcePicture& source, double x, double y, int chromaKind);
YuvSample SampleBicubicV210(const SourcePicture& source, double x, double y, int chromaKind);
YuvSample SampleBicubicV216(const SourcePicture& source, double x, double y, int chromaKind);

}  // namespace vyr
