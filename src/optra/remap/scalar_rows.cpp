/*
 * Renders runs of pixels with the scalar samplers. Each exported function binds a sampler and a
 * value layout into a run function and hands it to RemapRows, which calls it for the pieces of
 * each row. The run function fetches a pixel's source point, samples there, applies the weight and
 * stores the result.
 */
#include <cstring>

#include "optra/remap/remap_rows.h"
#include "optra/remap/row_functions.h"
#include "optra/remap/sample_access.h"
#include "optra/remap/samplers.h"

namespace vyr {
namespace {

// Truncates, so 201 at weight 0.5 gives 100. StoreValue narrows without limiting, so a weight must
// not exceed 1.
int Weigh(int value, const SourcePoint& point) { return static_cast<int>(value * point.weight); }

template <typename Component, auto kSampler>
void RemapRgbRun(const SourcePicture& source, ConstPointRow points, int count, uint8_t* out) {
  for (int column = 0; column < count; ++column) {
    const SourcePoint point = points.Get(column);
    // Without a positive weight the sampler is skipped and the zero sample stands for black.
    const RgbSample sample = point.weight > 0 ? kSampler(source, point.x, point.y) : RgbSample{};
    for (int i = 0; i < 3; ++i) StoreValue<Component>(out, 3 * column + i, Weigh(sample[i], point));
  }
}

enum class ChromaOfBlack { kNeutral, kSampled };

template <typename Access, auto kSampler, ChromaOfBlack kBlack>
void RemapYuvRun(const SourcePicture& source, ConstPointRow points, int count, uint8_t* out) {
  constexpr int kNeutral = 1 << (Access::kBits - 1);
  for (int column = 0; column < count; ++column) {
    const SourcePoint point = points.Get(column);
    const YuvSample sample =
        point.weight > 0 ? kSampler(source, point.x, point.y, column % 2) : YuvSample{};
    const int luma = Weigh(sample.luma, point);
    // The test is on the weighed luma: 3 at weight 0.25 truncates to 0, so under kNeutral that
    // pixel loses its chroma as well.
    const int chroma = luma == 0 && kBlack == ChromaOfBlack::kNeutral ? 0 : sample.chroma;
    Access::Store(out, column, luma, chroma + kNeutral);
  }
}

}  // namespace

void RemapRowsRGB24(const RemapFrame& frame, int first, int end) {
  RemapRows(frame, first, end, RemapRgbRun<uint8_t, SampleBicubicRGB24>);
}

void RemapRowsRGB24Swapped(const RemapFrame& frame, int first, int end) {
  RemapRows(frame, first, end, RemapRgbRun<uint8_t, SampleBicubicRGB24Swapped>);
}

void RemapRowsRGB48(const RemapFrame& frame, int first, int end) {
  RemapRows(frame, first, end, RemapRgbRun<uint16_t, SampleBicubicRGB48>);
}

void RemapRowsYUY2(const RemapFrame& frame, int first, int end) {
  RemapRows(frame, first, end, RemapYuvRun<Yuy2Access, SampleBicubicYUY2, ChromaOfBlack::kNeutral>);
}

void RemapRowsV210(const RemapFrame& frame, int first, int end) {
  const size_t rowBytes = frame.destination.GetRowBytes();
  // V210Access::Store ORs its fields into the words, so old bits would show through. Only the rows
  // of this range are cleared, as other ranges may be running at once.
  std::memset(frame.destination.GetData() + rowBytes * first, 0, rowBytes * (end - first));
  RemapRows(frame, first, end, RemapYuvRun<V210Access, SampleBicubicV210, ChromaOfBlack::kSampled>);
}

void RemapRowsV216(const RemapFrame& frame, int first, int end) {
  RemapRows(frame, first, end, RemapYuvRun<V216Access, SampleBicubicV216, ChromaOfBlack::kNeutral>);
}

}  // namespace vyr
