// The taps of a pixel near an edge, fetched one by one for the vector rows. A tap outside the
// picture, or outside its half in v216, repeats the nearest sample.
#pragma once

#include <cstdint>

#include "optra/remap/source_picture.h"

namespace vyr {

inline constexpr int kMaxChannels = 3;

// Where a pixel's taps start.
struct TapOrigin {
  int row;
  int column[kMaxChannels];  // For the chroma of YUY2, a sample of its kind.
  int chromaKind;
  float x;  // The source point itself.
};

// The channels are the components of RGB, or luma and chroma as stored.
struct TapValues {
  int32_t value[kTaps][kMaxChannels][kTaps];  // By row, channel and column.
};

void GatherRgb24Taps(const SourcePicture& source, const TapOrigin& origin, TapValues& taps);
void GatherRgb48Taps(const SourcePicture& source, const TapOrigin& origin, TapValues& taps);
void GatherYuy2Taps(const SourcePicture& source, const TapOrigin& origin, TapValues& taps);
void GatherV216Taps(const SourcePicture& source, const TapOrigin& origin, TapValues& taps);

}  // namespace vyr
