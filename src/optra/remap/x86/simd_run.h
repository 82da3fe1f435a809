// The vector rows, written once for every instruction set and pixel format.
//
// A group is one output pixel in each lane. A vector is made of 128-bit halves (one for SSE4.1, two
// for AVX2) of four lanes each, a "quad". The four taps of a pixel in one source row fill a quad,
// so the taps are first summed down the rows, one pixel per half; a transposition then brings each
// pixel back to its lane for the sum across the columns. No gathers, no fused multiply-add.
//
// `Simd` is a type local to the file that is compiled for its instruction set. That keeps all that
// is instantiated here local too, as long as nothing calls an inline function of portable code.
#pragma once

#include "optra/remap/x86/simd_formats.h"

namespace vyr::x86 {

template <typename Simd, typename Format>
class SimdRun {
 public:
  // A RunFunction. Each step is taken for a batch of groups at a time: one group's steps all wait
  // for each other, and this way the processor finds other work meanwhile.
  [[gnu::flatten]] static void Remap(const SourcePicture& sharedSource, ConstPointRow points,
                                     int count, uint8_t* out) {
    constexpr int kBatch = 16;
    const SourcePicture source = sharedSource;  // A copy that the stores cannot alias.
    Group groups[kBatch];
    for (int first = 0; first < count; first += kBatch * kLanes) {
      const int remaining = (count - first + kLanes - 1) / kLanes;
      const int batch = remaining < kBatch ? remaining : kBatch;
      for (int i = 0, at = first; i < batch; ++i, at += kLanes) {
        Locate(source, {points.x + at, points.y + at, points.weight + at}, count - at, groups[i]);
      }
      for (int i = 0; i < batch; ++i) groups[i].sums = SumTaps(source, groups[i]);
      for (int i = 0, at = first; i < batch; ++i, at += kLanes) {
        Store(groups[i], count - at, out + at * Format::kPixelBytes);
      }
    }
  }

 private:
  using Floats = typename Simd::Floats;
  using Ints = typename Simd::Ints;
  static constexpr int kLanes = Simd::kLanes;
  static constexpr int kChannels = Format::kChannels;
  static constexpr int kHighHalf = kLanes - 4;  // The first lane of the last half.
  using Samples = Channels<Floats, kChannels>;
  using Quads = Channels<Ints, kChannels>;

  enum class Route { kNoSource, kWindows, kNearEdge };

  struct Group {
    // The channels of a format share one set of tap columns or have one each.
    const AxisTaps<Simd>& ColumnsOf(int channel) const {
      return columns.of[channel % Format::Columns::kCount];
    }

    Floats x;
    Floats weight;  // 0 in the idle lanes.
    AxisTaps<Simd> rows;
    typename Format::Columns columns;
    Ints pattern;
    Samples sums;
    uint32_t offsets[kLanes];  // Of the windows in the first row of taps.
    Route route;
  };

  // Further out every tap is the edge sample anyway. This also tames what is not a number.
  static Floats NearPicture(Floats coordinate, int size) {
    constexpr int kReach = 2 * kTaps;
    return Simd::Clamp(coordinate, -kReach, static_cast<float>(size + kReach));
  }

  static void Locate(const SourcePicture& source, ConstPointRow points, int count, Group& group) {
    group.weight = Simd::Keep(Simd::LaneNumbers() < count, Simd::Load(points.weight));
    const Ints active = group.weight > 0;
    group.route = Route::kNoSource;
    if (!Simd::Any(active)) return;

    group.x = NearPicture(Simd::Load(points.x), source.width);
    group.rows = AxisTaps<Simd>::Around(NearPicture(Simd::Load(points.y), source.height) - 0.5f);
    group.columns = Format::ColumnsAround(group.x - 0.5f);
    const TapWindow<Simd> window = Format::Window(source, group.columns, group.x);
    const Ints row = group.rows.first;
    group.route = Route::kNearEdge;
    if (Simd::Any(active & (window.isAtEdge | (row < 0) | (row > source.height - kTaps)))) return;

    // An idle lane reads the picture's first window, which exists since an active lane's does.
    const Ints offsets =
        (row & active) * source.rowBytes + (window.column & active) * Format::kPixelBytes;
    __builtin_memcpy(group.offsets, &offsets, sizeof offsets);
    group.pattern = window.pattern;
    group.route = Route::kWindows;

    // The path through the source is curved, so the processor cannot foresee it. Ask for the
    // source just below these taps, which the next output rows will want.
    constexpr ptrdiff_t kRowsAhead = kTaps + 1;
    __builtin_prefetch(source.data + kRowsAhead * source.rowBytes + group.offsets[kLanes / 2]);
  }

  static Samples SumTaps(const SourcePicture& source, const Group& group) {
    if (group.route == Route::kNoSource) return {};
    if (group.route == Route::kNearEdge) return SumTapsNearEdge(source, group);
    return Filter(group, [&]<int kPixel>(int row) {
      const uint8_t* start = source.data + row * source.rowBytes;
      return Format::Read(start + group.offsets[kPixel], start + group.offsets[kHighHalf + kPixel],
                          Simd::template Spread<kPixel>(group.pattern));
    });
  }

  [[gnu::noinline]] static Samples SumTapsNearEdge(SourcePicture source, const Group& group) {
    TapValues values[kLanes];
    for (int lane = 0; lane < kLanes; ++lane) {
      TapOrigin origin = {group.rows.first[lane], {}, lane % 2, group.x[lane]};
      for (int c = 0; c < kChannels; ++c) origin.column[c] = group.ColumnsOf(c).first[lane];
      Format::kGatherTaps(source, origin, values[lane]);
    }
    return Filter(group, [&]<int kPixel>(int row) {
      Quads quads;
      for (int c = 0; c < kChannels; ++c) {
        quads.of[c] = Simd::LoadHalves(values[kPixel].value[row][c],
                                       values[kHighHalf + kPixel].value[row][c]);
      }
      return quads;
    });
  }

  // read<pixel>(row) gives the quads of that pixel of each half in that row of its taps.
  static Samples Filter(const Group& group, const auto& read) {
    const Samples down[] = {SumRows<0>(group, read), SumRows<1>(group, read),
                            SumRows<2>(group, read), SumRows<3>(group, read)};
    Samples sums;
#pragma GCC unroll 3
    for (int c = 0; c < kChannels; ++c) {
      Floats column[kTaps] = {down[0].of[c], down[1].of[c], down[2].of[c], down[3].of[c]};
      Simd::TransposeQuads(column);
      const Floats(&weight)[kTaps] = group.ColumnsOf(c).weight;
      sums.of[c] = (column[0] * weight[0] + column[1] * weight[1]) +
                   (column[2] * weight[2] + column[3] * weight[3]);
    }
    return sums;
  }

  template <int kPixel>
  static Samples SumRows(const Group& group, const auto& read) {
    Samples sums;
#pragma GCC unroll 4
    for (int row = 0; row < kTaps; ++row) {
      const Quads quads = read.template operator()<kPixel>(row);
      const Floats weight = Simd::template Spread<kPixel>(group.rows.weight[row]);
#pragma GCC unroll 3
      for (int c = 0; c < kChannels; ++c) {
        const Floats term = Simd::ToFloats(quads.of[c]) * weight;
        sums.of[c] = row == 0 ? term : sums.of[c] + term;
      }
    }
    return sums;
  }

  // The bicubic samples: limited to the format's range, but not yet truncated.
  static Samples Normalise(const Group& group) {
    if (group.route == Route::kNoSource) return {};
    Samples samples;
#pragma GCC unroll 3
    for (int c = 0; c < kChannels; ++c) {
      const Floats weightSum = group.rows.WeightSum() * group.ColumnsOf(c).WeightSum();
      samples.of[c] = Simd::Clamp(group.sums.of[c] / weightSum, 0, Format::kMaxValue);
    }
    return samples;
  }

  static void Store(const Group& group, int count, uint8_t* out) {
    if (count >= kLanes) [[likely]]
      return Format::Store(Normalise(group), group.weight, out);
    uint8_t whole[kLanes * Format::kPixelBytes];
    Format::Store(Normalise(group), group.weight, whole);
    __builtin_memcpy(out, whole, count * Format::kPixelBytes);
  }
};

}  // namespace vyr::x86
