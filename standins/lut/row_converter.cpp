/*
 * Turns rows of YCbCr samples into RGB24, with or without a display LUT. The public methods wrap
 * their planes in a YCbCrRow, and ConvertRow then works through the row in runs: DecodeRun makes
 * integer R'G'B' codes, which either the LUT or StoreRun turns into bytes. A conversion changes no
 * member and keeps its codes on the stack, so threads can share one converter. Without the LUT,
 * the transfer and the primaries of the input have no effect.
 */
#include "standins/lut/row_converter.h"

#include <algorithm>

namespace vyr::lut {
namespace {

// Hides the layout of the planes from DecodeRun. The step is the distance between two samples of
// one chroma component: 2 where Cb and Cr alternate, 1 where each has its own plane.
template <typename Sample, int kSampleBits, size_t kChromaStep>
struct YCbCrRow {
  static constexpr int kBits = kSampleBits;

  float Luma(size_t pixel) const { return luma[pixel]; }
  float Cb(size_t pair) const { return cb[pair * kChromaStep]; }
  float Cr(size_t pair) const { return cr[pair * kChromaStep]; }

  const Sample* luma;
  const Sample* cb;
  const Sample* cr;
};

// From samples to R'G'B' codes between 0 and `largestCode`.
struct Decoding {
  Decoding(const abi::LutInputColorInfo& input, int bits, float largest) : largestCode(largest) {
    const bool bt2020 = input.matrix == abi::LutMatrix::kBt2020;
    const float kr = bt2020 ? 0.2627f : 0.2126f;
    const float kb = bt2020 ? 0.0593f : 0.0722f;
    const float kg = 1 - kr - kb;

    const bool full = input.range == abi::LutRange::kFull;
    const float fullSpan = static_cast<float>((1 << bits) - 1);
    const float step = static_cast<float>(1 << (bits - 8));
    const float chromaScale = largest / (full ? fullSpan : 224 * step);
    lumaScale = largest / (full ? fullSpan : 219 * step);
    // In 8-bit video range with a largest code of 255, the scale is 255 / 219 and the offset about
    // -18.13. Luma 16 then gives 0.5, which truncates to 0, and 235 gives 255.5, which the clamp
    // takes to 255.
    lumaOffset = 0.5f - (full ? 0 : 16 * step) * lumaScale;
    neutralChroma = 128 * step;
    redPerCr = 2 * (1 - kr) * chromaScale;
    bluePerCb = 2 * (1 - kb) * chromaScale;
    // Green follows from luma being kr * R + kg * G + kb * B: what red and blue add to luma, green
    // must take away again.
    greenPerCr = -redPerCr * kr / kg;
    greenPerCb = -bluePerCb * kb / kg;
  }

  float largestCode;
  float lumaScale, lumaOffset;  // The offset includes the half that makes truncation round.
  float neutralChroma;
  float redPerCr, greenPerCb, greenPerCr, bluePerCb;
};

// Both `first` and `count` must be even, since chroma is looked up at half of `first` and an odd
// last pixel would stay unwritten. Runs start at multiples of 256, so an even width is enough.
template <typename Row>
void DecodeRun(Row row, Decoding decoding, size_t first, size_t count,
               PixelRun<int32_t>& __restrict codes) {
  for (size_t pair = 0; pair < count / 2; ++pair) {
    const float cb = row.Cb(first / 2 + pair) - decoding.neutralChroma;
    const float cr = row.Cr(first / 2 + pair) - decoding.neutralChroma;
    const float differences[3] = {decoding.redPerCr * cr,
                                  decoding.greenPerCb * cb + decoding.greenPerCr * cr,
                                  decoding.bluePerCb * cb};
    for (size_t side = 0; side < 2; ++side) {
      const size_t x = 2 * pair + side;
      const float luma = row.Luma(first + x) * decoding.lumaScale + decoding.lumaOffset;
      for (size_t c = 0; c < 3; ++c) {
        // Clamping comes before the cast, so that a colour outside the RGB cube ends at 0 or the
        // largest code.
        codes[c][x] = static_cast<int32_t>(
            std::min(std::max(luma + differences[c], 0.0f), decoding.largestCode));
      }
    }
  }
}

// The cast loses nothing, because ConvertRow limits the codes to UINT8_MAX when it takes this
// path.
void StoreRun(const PixelRun<int32_t>& codes, size_t count, uint8_t* __restrict rgb) {
  for (size_t x = 0; x < count; ++x) {
    for (size_t c = 0; c < 3; ++c) rgb[3 * x + c] = static_cast<uint8_t>(codes[c][x]);
  }
}

}  // namespace

bool Settings::AreValid() const {
  // The roll-off has room for its knee only between these.
  constexpr int32_t kDimmestDisplayNits = 20;
  // At 1000 nits the peak of HLG would equal the display's, the knee would be 1 and the spline's
  // divisor, 1 - knee, would be 0.
  constexpr int32_t kBrightestDisplayNits = 999;
  return (input.matrix == abi::LutMatrix::kBt709 || input.matrix == abi::LutMatrix::kBt2020) &&
         (input.range == abi::LutRange::kFull || input.range == abi::LutRange::kVideo) &&
         displayPeakNits >= kDimmestDisplayNits && displayPeakNits <= kBrightestDisplayNits &&
         MatrixToBt709(input.primaries) && MakeTransferCurve(input.transfer, displayPeakNits);
}

// With the LUT enabled, an unknown transfer or primaries code makes value() throw; AreValid tests
// the same two calls beforehand.
RowConverter::RowConverter(const Settings& settings) : m_input(settings.input) {
  if (!settings.lutEnabled) return;
  m_lut.emplace(MakeTransferCurve(m_input.transfer, settings.displayPeakNits).value(),
                MatrixToBt709(m_input.primaries).value());
}

template <typename Row>
void RowConverter::ConvertRow(const Row& row, size_t width, uint8_t* rgb) const {
  const Decoding decoding(m_input, Row::kBits, m_lut ? DisplayLut::kLargestCode : UINT8_MAX);
  PixelRun<int32_t> codes;
  for (size_t first = 0; first < width; first += kRunPixels) {
    // The last run may be shorter: a width of 1000 gives three runs of 256 and one of 232. Only
    // the first `count` codes of each component are set.
    const size_t count = std::min(kRunPixels, width - first);
    DecodeRun(row, decoding, first, count, codes);
    if (m_lut) {
      m_lut->Apply(codes, count, rgb + 3 * first);
    } else {
      StoreRun(codes, count, rgb + 3 * first);
    }
  }
}

void RowConverter::ConvertNV12Row(const uint8_t* luma, const uint8_t* cbCr, size_t width,
                                  uint8_t* rgb) const {
  ConvertRow(YCbCrRow<uint8_t, 8, 2>{luma, cbCr, cbCr + 1}, width, rgb);
}

// Samples are taken as plain numbers from 0 to 1023, without any shift.
void RowConverter::ConvertX210Row(const uint16_t* luma, const uint16_t* cb, const uint16_t* cr,
                                  size_t width, uint8_t* rgb) const {
  ConvertRow(YCbCrRow<uint16_t, 10, 1>{luma, cb, cr}, width, rgb);
}

}  // namespace vyr::lut
