// What the vector rows need to know about each pixel format. See simd_run.h for `Simd`.
//
// A format reads all of a pixel's taps of one source row from a "window" of that row, with a few
// wide loads, and sorts them into one quad of 32-bit values for each channel. It supplies:
//   ColumnsAround  the tap columns: one set for all channels, or one for each
//   Window         where the windows lie, and which of them touch an edge
//   Read           the quads of one window in each half of the vector
//   Store          a whole group of pixels, from the samples and the pixels' weights
#pragma once

#include "optra/remap/cubic_kernel.h"
#include "optra/remap/edge_taps.h"

namespace vyr::x86 {

// The taps along one axis around positions at which whole numbers are sample centres.
template <typename Simd>
struct AxisTaps {
  using Floats = typename Simd::Floats;

  static AxisTaps Around(Floats position) {
    const Floats whole = Simd::Floor(position);
    AxisTaps taps;
    taps.first = Simd::Truncate(whole) - 1;
    CubicWeights(position - whole, taps.weight);
    return taps;
  }

  Floats WeightSum() const { return (weight[0] + weight[1]) + (weight[2] + weight[3]); }

  typename Simd::Ints first;
  Floats weight[kTaps];
};

// One value for each channel. (std::array's members would be shared with portable code.)
template <typename Value, int kChannels>
struct Channels {
  static constexpr int kCount = kChannels;
  Value of[kCount];
};

template <typename Simd>
struct TapWindow {
  typename Simd::Ints column;
  typename Simd::Ints isAtEdge;
  typename Simd::Ints pattern;  // Whatever Read needs to know of the lane.
};

// Byte shuffles that widen four bytes or 16-bit words of a half to a quad; -1 gives zero.
constexpr int32_t PickByte(int at) { return at | ~0xFF; }
constexpr int32_t PickWord(int at) { return at < 0 || at > 14 ? -1 : at | (at + 1) << 8 | ~0xFFFF; }

template <typename Simd, int kFirst, int kStep>
typename Simd::Ints BytePicker() {
  constexpr int32_t kPicks[] = {PickByte(kFirst), PickByte(kFirst + kStep),
                                PickByte(kFirst + 2 * kStep), PickByte(kFirst + 3 * kStep)};
  return Simd::Quad(kPicks[0], kPicks[1], kPicks[2], kPicks[3]);
}

template <typename Simd, int kFirst, int kStep>
typename Simd::Ints WordPicker() {
  constexpr int32_t kPicks[] = {PickWord(kFirst), PickWord(kFirst + kStep),
                                PickWord(kFirst + 2 * kStep), PickWord(kFirst + 3 * kStep)};
  return Simd::Quad(kPicks[0], kPicks[1], kPicks[2], kPicks[3]);
}

// Stores the low `kBytes` bytes of every lane, closed up. Read from the right, the bytes of each
// constant are the positions to take.
template <typename Simd, int kBytes>
void StorePixels(typename Simd::Ints pixels, uint8_t* out) {
  if constexpr (kBytes == 2) {
    pixels = Simd::ShuffleBytes(pixels, Simd::Quad(0x05040100, 0x0D0C0908, -1, -1));
  } else if constexpr (kBytes == 3) {
    pixels = Simd::ShuffleBytes(pixels, Simd::Quad(0x04020100, 0x09080605, 0x0E0D0C0A, -1));
  }
  Simd::template StoreHalves<4 * kBytes>(pixels, out);
}

template <typename Simd, int kComponentBytes>
struct RgbFormat {
  using Ints = typename Simd::Ints;
  using Columns = Channels<AxisTaps<Simd>, 1>;
  static constexpr int kChannels = 3;
  static constexpr int kPixelBytes = 3 * kComponentBytes;
  static constexpr float kMaxValue = (1 << 8 * kComponentBytes) - 1;

  static Columns ColumnsAround(typename Simd::Floats position) {
    return {AxisTaps<Simd>::Around(position)};
  }

  static TapWindow<Simd> Window(const SourcePicture& source, const Columns& taps,
                                typename Simd::Floats) {
    constexpr int kWindowPixels = kComponentBytes == 1 ? 6 : kTaps;  // Loads take 16 bytes.
    const Ints column = taps.of[0].first;
    return {column, (column < 0) | (column > source.width - kWindowPixels), Ints{}};
  }
};

template <typename Simd, bool kSwapped>
struct Rgb24Format : RgbFormat<Simd, 1> {
  using Ints = typename Simd::Ints;
  static constexpr auto kGatherTaps = GatherRgb24Taps;

  static Channels<Ints, 3> Read(const uint8_t* low, const uint8_t* high, Ints) {
    const Ints bytes = Simd::LoadHalves(low, high);
    return {Simd::ShuffleBytes(bytes, BytePicker<Simd, 0, 3>()),
            Simd::ShuffleBytes(bytes, BytePicker<Simd, 1, 3>()),
            Simd::ShuffleBytes(bytes, BytePicker<Simd, 2, 3>())};
  }

  static void Store(const Channels<typename Simd::Floats, 3>& samples, typename Simd::Floats weight,
                    uint8_t* out) {
    const auto weighed = [&](int i) { return Simd::Truncate(samples.of[i] * weight); };
    StorePixels<Simd, 3>(
        weighed(kSwapped ? 2 : 0) | weighed(1) << 8 | weighed(kSwapped ? 0 : 2) << 16, out);
  }
};

template <typename Simd>
struct Rgb48Format : RgbFormat<Simd, 2> {
  using Ints = typename Simd::Ints;
  static constexpr auto kGatherTaps = GatherRgb48Taps;

  // The window's 24 bytes come in two loads that overlap; a value found in both is the same.
  static Channels<Ints, 3> Read(const uint8_t* low, const uint8_t* high, Ints) {
    const Ints front = Simd::LoadHalves(low, high);
    const Ints back = Simd::LoadHalves(low + 8, high + 8);
    return {Pick<0>(front, back), Pick<2>(front, back), Pick<4>(front, back)};
  }

  static void Store(const Channels<typename Simd::Floats, 3>& samples, typename Simd::Floats weight,
                    uint8_t* out) {
    uint16_t pixels[Simd::kLanes][3];
    for (int i = 0; i < 3; ++i) {
      const Ints weighed = Simd::Truncate(samples.of[i] * weight);
      for (int lane = 0; lane < Simd::kLanes; ++lane) pixels[lane][i] = weighed[lane];
    }
    __builtin_memcpy(out, pixels, sizeof pixels);
  }

 private:
  template <int kFirst>
  static Ints Pick(Ints front, Ints back) {
    return Simd::ShuffleBytes(front, WordPicker<Simd, kFirst, 6>()) |
           Simd::ShuffleBytes(back, WordPicker<Simd, kFirst - 8, 6>());
  }
};

// The channels are luma and chroma. Even lanes carry Cb and odd lanes Cr.
template <typename Simd, int kValueBytes>
struct YuvFormat {
  using Ints = typename Simd::Ints;
  using Floats = typename Simd::Floats;
  static constexpr int kChannels = 2;
  static constexpr int kPixelBytes = 2 * kValueBytes;
  static constexpr float kMaxValue = (1 << 8 * kValueBytes) - 1;

  static Ints ChromaKinds() { return Simd::Quad(0, 1, 0, 1); }

  // Chroma is not weighed, and is truncated toward the neutral value.
  static Channels<Ints, 2> Finish(const Channels<Floats, 2>& samples, Floats weight) {
    constexpr int kNeutral = 1 << (8 * kValueBytes - 1);
    const Ints chroma = Simd::Truncate(samples.of[1] - kNeutral) & (weight > 0);
    return {Simd::Truncate(samples.of[0] * weight), chroma + kNeutral};
  }
};

// The window is the eight pixels from the first chroma tap on; the luma taps lie among them.
template <typename Simd>
struct Yuy2Format : YuvFormat<Simd, 1> {
  using Base = YuvFormat<Simd, 1>;
  using Ints = typename Simd::Ints;
  using Floats = typename Simd::Floats;
  using Columns = Channels<AxisTaps<Simd>, 2>;
  static constexpr auto kGatherTaps = GatherYuy2Taps;

  static Columns ColumnsAround(Floats position) {
    return {AxisTaps<Simd>::Around(position),
            AxisTaps<Simd>::Around((position - Simd::ToFloats(Base::ChromaKinds())) * 0.5f)};
  }

  static TapWindow<Simd> Window(const SourcePicture& source, const Columns& taps, Floats) {
    const Ints column = 2 * taps.of[1].first + Base::ChromaKinds();
    const Ints lumaByte = 2 * (taps.of[0].first - column);
    return {column, (column < 0) | (column > source.width - 2 * kTaps), lumaByte};
  }

  static Channels<Ints, 2> Read(const uint8_t* low, const uint8_t* high, Ints lumaByte) {
    const Ints bytes = Simd::LoadHalves(low, high);
    return {Simd::ShuffleBytes(bytes, BytePicker<Simd, 0, 2>() + lumaByte),
            Simd::ShuffleBytes(bytes, BytePicker<Simd, 1, 4>())};
  }

  static void Store(const Channels<Floats, 2>& samples, Floats weight, uint8_t* out) {
    const auto values = Base::Finish(samples, weight);
    StorePixels<Simd, 2>(values.of[0] | values.of[1] << 8, out);
  }
};

// The window is the four taps and a neighbour on each side, for the chroma between two samples.
template <typename Simd>
struct V216Format : YuvFormat<Simd, 2> {
  using Base = YuvFormat<Simd, 2>;
  using Ints = typename Simd::Ints;
  using Floats = typename Simd::Floats;
  using Columns = Channels<AxisTaps<Simd>, 1>;
  static constexpr auto kGatherTaps = GatherV216Taps;

  static Columns ColumnsAround(Floats position) { return {AxisTaps<Simd>::Around(position)}; }

  static TapWindow<Simd> Window(const SourcePicture& source, const Columns& taps, Floats x) {
    const Ints column = taps.of[0].first - 1;
    const int half = source.wholePicture ? 0 : source.width / 2;
    const Ints inRightHalf = Simd::Truncate(x) >= half;
    const Ints begin = inRightHalf & half;
    const Ints end = half + (inRightHalf & (source.width - half));
    const Ints firstTapIsOwnKind = ((taps.of[0].first ^ Base::ChromaKinds()) & 1) - 1;
    return {column, (column < begin) | (column + kTaps + 2 > end), firstTapIsOwnKind};
  }

  static Channels<Ints, 2> Read(const uint8_t* low, const uint8_t* high, Ints firstTapIsOwnKind) {
    const Ints left = Simd::LoadHalves(low, high);
    const Ints own = Simd::LoadHalves(low + 4, high + 4);
    const Ints right = Simd::LoadHalves(low + 8, high + 8);
    const Ints isOwnKind = firstTapIsOwnKind ^ Simd::Quad(0, -1, 0, -1);
    const Ints mean = ((left & 0xFFFF) + (right & 0xFFFF)) >> 1;
    return {Simd::HighWords(own), Simd::Select(isOwnKind, own & 0xFFFF, mean)};
  }

  static void Store(const Channels<Floats, 2>& samples, Floats weight, uint8_t* out) {
    const auto values = Base::Finish(samples, weight);
    StorePixels<Simd, 4>(values.of[1] | values.of[0] << 16, out);
  }
};

}  // namespace vyr::x86
