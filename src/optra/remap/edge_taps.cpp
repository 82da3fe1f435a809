/*
 * Copies the 4 by 4 taps around a point into TapValues, one channel at a time. Each format's
 * function hands GatherChannel its column limits and a way to read a value, and GatherChannel
 * clamps the row and column of each tap before reading it.
 */
#include "optra/remap/edge_taps.h"

#include "optra/remap/sample_access.h"

namespace vyr {
namespace {

constexpr int kLuma = 0;
constexpr int kChroma = 1;

// Fills one channel with read(row data, column).
void GatherChannel(const SourcePicture& source, const TapOrigin& origin, int channel,
                   IndexRange columns, TapValues& taps, auto read) {
  const IndexRange rows = {0, source.height - 1};
  for (int r = 0; r < kTaps; ++r) {
    const uint8_t* row = RowOf(source, rows.Clamp(origin.row + r));
    // In a picture 100 wide, RGB taps from column 98 read columns 98, 99, 99 and 99.
    for (int k = 0; k < kTaps; ++k) {
      taps.value[r][channel][k] = read(row, columns.Clamp(origin.column[channel] + k));
    }
  }
}

template <typename Component>
void GatherRgbTaps(const SourcePicture& source, const TapOrigin& origin, TapValues& taps) {
  for (int i = 0; i < 3; ++i) {
    GatherChannel(source, origin, i, {0, source.width - 1}, taps,
                  [i](const uint8_t* row, int p) { return LoadValue<Component>(row, 3 * p + i); });
  }
}

}  // namespace

void GatherRgb24Taps(const SourcePicture& source, const TapOrigin& origin, TapValues& taps) {
  GatherRgbTaps<uint8_t>(source, origin, taps);
}

void GatherRgb48Taps(const SourcePicture& source, const TapOrigin& origin, TapValues& taps) {
  GatherRgbTaps<uint16_t>(source, origin, taps);
}

void GatherYuy2Taps(const SourcePicture& source, const TapOrigin& origin, TapValues& taps) {
  GatherChannel(source, origin, kLuma, {0, source.width - 1}, taps, Yuy2Access::Luma);
  // The limits count samples of one kind, so clamping never swaps the two kinds: at a width of 8
  // the last sample is 3, and kind 1 reads chroma 2 * 3 + 1 = 7.
  GatherChannel(source, origin, kChroma, {0, source.width / 2 - 1}, taps,
                [&](const uint8_t* row, int sample) {
                  return Yuy2Access::Chroma(row, 2 * sample + origin.chromaKind);
                });
}

void GatherV216Taps(const SourcePicture& source, const TapOrigin& origin, TapValues& taps) {
  // Taken from the point and not from a tap, because the first taps may already lie across the
  // border between the halves.
  const IndexRange columns = V216Access::Columns(source, origin.x);
  GatherChannel(source, origin, kLuma, columns, taps, V216Access::Luma);
  GatherChannel(source, origin, kChroma, columns, taps, [&](const uint8_t* row, int column) {
    return V216Access::ChromaOfKind(row, column, origin.chromaKind, columns);
  });
}

}  // namespace vyr
