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
  // A RunFunction.
  [[gnu::flatten]] static void Remap(const SourcePicture& sharedSource, ConstPointRow points,
                                     int count, uint8_t* out) {
    const SourcePicture source = sharedSource;  // A copy that the stores cannot alias.
    for (int i = 0; i < count; i += kLanes) {
      const int remaining = count - i;
      const Floats weight =
          Simd::Keep(Simd::LaneNumbers() < remaining, Simd::Load(points.weight + i));
      const Ints active = weight > 0;
      const Samples samples = Simd::Any(active) ? SampleBicubic(source, Simd::Load(points.x + i),
                                                                Simd::Load(points.y + i), active)
                                                : Samples{};

      uint8_t* group = out + i * Format::kPixelBytes;
      if (remaining >= kLanes) {
        Format::Store(samples, weight, group);
      } else {
        uint8_t whole[kLanes * Format::kPixelBytes];
        Format::Store(samples, weight, whole);
        __builtin_memcpy(group, whole, remaining * Format::kPixelBytes);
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

  struct Footprint {
    AxisTaps<Simd> rows;
    Channels<AxisTaps<Simd>, kChannels> columns;
  };

  // The values, limited to the format's range but not truncated, of the active lanes.
  static Samples SampleBicubic(const SourcePicture& source, Floats x, Floats y, Ints active) {
    x = NearPicture(x, source.width);
    y = NearPicture(y, source.height);
    const Footprint taps = FootprintOf(x, y);
    const TapWindow<Simd> window = Format::Window(source, taps.columns, x);
    const Ints isClear =
        window.isClear & (taps.rows.first >= 0) & (taps.rows.first <= source.height - kTaps);
    if (Simd::Any(active & ~isClear)) [[unlikely]] {
      return SampleAtEdge(source, x, y);
    }

    // An idle lane reads the picture's first window, which exists since an active lane's does.
    int32_t offsets[kLanes];
    Simd::Spill((taps.rows.first & active) * source.rowBytes +
                    (window.column & active) * Format::kPixelBytes,
                offsets);
    return Filter(taps, [&]<int kPixel>(int row) {
      const uint8_t* start = source.data + row * source.rowBytes;
      return Format::Read(start + offsets[kPixel], start + offsets[kHighHalf + kPixel],
                          Simd::template Spread<kPixel>(window.pattern));
    });
  }

  [[gnu::noinline]] static Samples SampleAtEdge(const SourcePicture& source, Floats x, Floats y) {
    const Footprint taps = FootprintOf(x, y);
    TapValues values[kLanes];
    for (int lane = 0; lane < kLanes; ++lane) {
      TapOrigin origin = {taps.rows.first[lane], {}, lane % 2, x[lane]};
      for (int c = 0; c < kChannels; ++c) origin.column[c] = taps.columns.of[c].first[lane];
      Format::kGatherTaps(source, origin, values[lane]);
    }
    return Filter(taps, [&]<int kPixel>(int row) {
      Quads quads;
      for (int c = 0; c < kChannels; ++c) {
        quads.of[c] = Simd::LoadHalves(values[kPixel].value[row][c],
                                       values[kHighHalf + kPixel].value[row][c]);
      }
      return quads;
    });
  }

  // Further out every tap is the edge sample anyway. This also tames what is not a number.
  static Floats NearPicture(Floats coordinate, int size) {
    constexpr int kReach = 2 * kTaps;
    return Simd::Clamp(coordinate, -kReach, static_cast<float>(size + kReach));
  }

  static Footprint FootprintOf(Floats x, Floats y) {
    return {AxisTaps<Simd>::Around(y - 0.5f), Format::Columns(x - 0.5f)};
  }

  // read<pixel>(row) gives the quads of that pixel of each half in that row of its taps.
  static Samples Filter(const Footprint& taps, const auto& read) {
    const Samples down[] = {SumRows<0>(taps, read), SumRows<1>(taps, read), SumRows<2>(taps, read),
                            SumRows<3>(taps, read)};
    Samples samples;
#pragma GCC unroll 3
    for (int c = 0; c < kChannels; ++c) {
      Floats column[kTaps] = {down[0].of[c], down[1].of[c], down[2].of[c], down[3].of[c]};
      Simd::TransposeQuads(column);
      const AxisTaps<Simd>& across = taps.columns.of[c];
      const Floats sum = (column[0] * across.weight[0] + column[1] * across.weight[1]) +
                         (column[2] * across.weight[2] + column[3] * across.weight[3]);
      const Floats mean = sum / (taps.rows.WeightSum() * across.WeightSum());
      samples.of[c] = Simd::Clamp(mean, 0, Format::kMaxValue);
    }
    return samples;
  }

  template <int kPixel>
  static Samples SumRows(const Footprint& taps, const auto& read) {
    Samples sums;
#pragma GCC unroll 4
    for (int row = 0; row < kTaps; ++row) {
      const Quads quads = read.template operator()<kPixel>(row);
      const Floats weight = Simd::template Spread<kPixel>(taps.rows.weight[row]);
#pragma GCC unroll 3
      for (int c = 0; c < kChannels; ++c) {
        const Floats term = Simd::ToFloats(quads.of[c]) * weight;
        sums.of[c] = row == 0 ? term : sums.of[c] + term;
      }
    }
    return sums;
  }
};

}  // namespace vyr::x86
