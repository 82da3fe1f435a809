#pragma once

// The one algorithm behind the NV12 band functions. `Lanes` says how many blocks are converted at
// once and how their bytes get into and out of registers:
//
//   Floats, kBlocks
//   Load(rgb)             the left and the right pixels of kBlocks pairs
//   Store(dst, a, b)      truncates, and writes a[0], b[0], a[1], b[1], ...

#include "colour/nv12_band.h"

namespace vyr {

template <typename Lanes>
struct PixelPairs {
  struct Rgb {
    typename Lanes::Floats red, green, blue;
  };
  Rgb left, right;
};

// Converts the columns from `firstColumn` on, for as long as they fill all lanes, and answers the
// first column that is left.
template <typename Lanes>
size_t ConvertNV12Columns(const NV12Job& job, size_t firstRow, size_t endRow, size_t firstColumn) {
  constexpr size_t kStep = 2 * Lanes::kBlocks;
  const size_t endColumn = job.width - (job.width - firstColumn) % kStep;
  const YCbCrEncoding encoding = job.encoding;

  const auto storeLuma = [&encoding](const uint8_t* rgb, uint8_t* luma) {
    const auto [left, right] = Lanes::Load(rgb);
    const auto leftPixel = encoding.Encode(left.red, left.green, left.blue);
    Lanes::Store(luma, encoding.QuantiseLuma(leftPixel.y),
                 encoding.QuantiseLuma(encoding.Luma(right.red, right.green, right.blue)));
    return leftPixel;
  };

  for (size_t row = firstRow; row < endRow; row += 2) {
    const uint8_t* rgb = job.src + row * job.srcRowBytes;
    uint8_t* luma = job.dst.luma + row * job.dst.lumaRowBytes;
    uint8_t* chroma = job.dst.chroma + row / 2 * job.dst.chromaRowBytes;
    for (size_t x = firstColumn; x < endColumn; x += kStep) {
      const auto top = storeLuma(rgb + 3 * x, luma + x);
      const auto bottom = storeLuma(rgb + job.srcRowBytes + 3 * x, luma + job.dst.lumaRowBytes + x);
      Lanes::Store(chroma + x, encoding.QuantiseChroma((bottom.cb + top.cb) * 0.5f),
                   encoding.QuantiseChroma((bottom.cr + top.cr) * 0.5f));
    }
  }
  return endColumn;
}

// The scalar steps, for the columns that a vector band leaves. Not inline, so that no file built
// for a newer processor holds a copy that the linker could pick.
void FinishNV12Band(const NV12Job& job, size_t firstRow, size_t endRow, size_t firstColumn);

}  // namespace vyr
