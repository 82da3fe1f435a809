/*
 * Takes one bicubic sample of the source picture at a fractional point. A sampler first turns away
 * points outside the picture, then sets up taps for the rows and the columns, and Filter forms the
 * weighted mean of the values under them. The formats differ in how a value is read and in the
 * grid on which the chroma taps count. Nothing is kept between calls.
 */
#include "optra/remap/samplers.h"

#include <cmath>
#include <limits>

#include "optra/remap/cubic_kernel.h"
#include "optra/remap/sample_access.h"

namespace vyr {
namespace {

// The taps along one axis around a position at which whole numbers are sample centres.
class AxisTaps {
 public:
  // Position 2.25 gives taps 1 to 4 with the weights for 0.25. At -0.5, the left border of the
  // picture, floor gives -1 and a fraction of 0.5, so the taps are -2 to 1, of which 0 and 1 are
  // used.
  AxisTaps(float position, IndexRange available) {
    const float whole = std::floor(position);
    CubicWeights(position - whole, m_weights);
    m_origin = static_cast<int>(whole) - 1;
    m_used = {std::max(m_origin, available.first), std::min(m_origin + kTaps - 1, available.last)};
  }

  IndexRange Used() const { return m_used; }
  // `index` must lie in Used(). It counts from the unclipped origin, so leaving taps out does not
  // shift the weights.
  float WeightOf(int index) const { return m_weights[index - m_origin]; }

 private:
  float m_weights[kTaps];
  int m_origin;
  IndexRange m_used;
};

// The weighted mean of read(row data, column), truncated and limited.
int Filter(const SourcePicture& source, const AxisTaps& rows, const AxisTaps& columns,
           IndexRange limits, auto read) {
  double sum = 0;
  float weightSum = 0;
  for (int row = rows.Used().first; row <= rows.Used().last; ++row) {
    for (int column = columns.Used().first; column <= columns.Used().last; ++column) {
      const float weight = rows.WeightOf(row) * columns.WeightOf(column);
      sum += static_cast<double>(read(RowOf(source, row), column)) * weight;
      weightSum += weight;
    }
  }
  if (weightSum == 0) return 0;  // The last pixel of an odd width may have no chroma near it.
  // Dividing by the weights in use makes up for taps left out at an edge. The cast drops the
  // fraction toward zero.
  return static_cast<int>(std::clamp<double>(sum / weightSum, limits.first, limits.last));
}

// The far borders count as inside: at x == width the luma taps still reach the last two columns.
// NaN fails the comparisons, which keeps it from the integer cast in AxisTaps.
bool IsInside(const SourcePicture& source, double x, double y) {
  return x >= 0 && x <= source.width && y >= 0 && y <= source.height;
}

float FromCentre(double coordinate) { return static_cast<float>(coordinate) - 0.5f; }

template <typename Component>
RgbSample SampleRgb(const SourcePicture& source, double x, double y) {
  RgbSample sample{};
  if (!IsInside(source, x, y)) return sample;
  const AxisTaps rows(static_cast<float>(y - 0.5), {0, source.height - 1});
  const AxisTaps columns(static_cast<float>(x - 0.5), {0, source.width - 1});
  for (int i = 0; i < 3; ++i) {
    sample[i] =
        Filter(source, rows, columns, {0, std::numeric_limits<Component>::max()},
               [i](const uint8_t* row, int p) { return LoadValue<Component>(row, 3 * p + i); });
  }
  return sample;
}

template <typename Access>
YuvSample FilterYuv(const SourcePicture& source, double y, const AxisTaps& lumaColumns,
                    const AxisTaps& chromaColumns, auto readChroma) {
  constexpr int kNeutral = 1 << (Access::kBits - 1);
  const AxisTaps rows(FromCentre(y), {0, source.height - 1});
  // The neutral value comes off before filtering, so truncation goes toward grey: an 8-bit mean of
  // 124.3 is -3.7 here and becomes -3, which is stored as 125.
  return {Filter(source, rows, lumaColumns, {0, 2 * kNeutral - 1}, Access::Luma),
          Filter(source, rows, chromaColumns, {-kNeutral, kNeutral - 1},
                 [&](const uint8_t* row, int i) { return readChroma(row, i) - kNeutral; })};
}

// Chroma is filtered on its own grid of half the width: sample s of a kind sits at pixel 2s + kind.
template <typename Access>
YuvSample SampleHalfWidthChroma(const SourcePicture& source, double x, double y, int kind) {
  if (!IsInside(source, x, y)) return {};
  const AxisTaps columns(FromCentre(x), {0, source.width - 1});
  // At x = 5.5 the pixel position is 5: Cb lands at 2.5, midway between pixels 4 and 6, and Cr at
  // 2, exactly on pixel 5.
  const AxisTaps samples((FromCentre(x) - kind) * 0.5f, {0, source.width / 2 - 1});
  return FilterYuv<Access>(source, y, columns, samples, [kind](const uint8_t* row, int sample) {
    return Access::Chroma(row, 2 * sample + kind);
  });
}

}  // namespace

RgbSample SampleBicubicRGB24(const SourcePicture& source, double x, double y) {
  return SampleRgb<uint8_t>(source, x, y);
}

RgbSample SampleBicubicRGB24Swapped(const SourcePicture& source, double x, double y) {
  const RgbSample sample = SampleBicubicRGB24(source, x, y);
  return {sample[2], sample[1], sample[0]};
}

RgbSample SampleBicubicRGB48(const SourcePicture& source, double x, double y) {
  return SampleRgb<uint16_t>(source, x, y);
}

YuvSample SampleBicubicYUY2(const SourcePicture& source, double x, double y, int chromaKind) {
  return SampleHalfWidthChroma<Yuy2Access>(source, x, y, chromaKind);
}

YuvSample SampleBicubicV210(const SourcePicture& source, double x, double y, int chromaKind) {
  return SampleHalfWidthChroma<V210Access>(source, x, y, chromaKind);
}

YuvSample SampleBicubicV216(const SourcePicture& source, double x, double y, int chromaKind) {
  if (!IsInside(source, x, y)) return {};
  const IndexRange available = V216Access::Columns(source, x);
  const AxisTaps columns(FromCentre(x), available);
  // Luma and chroma share one set of taps, since ChromaOfKind gives a value of the wanted kind at
  // either parity of column.
  return FilterYuv<V216Access>(source, y, columns, columns, [&](const uint8_t* row, int column) {
    return V216Access::ChromaOfKind(row, column, chromaKind, available);
  });
}

}  // namespace vyr
