/*
 * Maps a pixel format to the memory layout of a picture through one table of format families, each
 * with a function that computes total bytes and up to three planes. FindFamily checks the
 * dimensions and finds the row; both public functions start there, so they agree on what is
 * supported. GetFourCCFrameSize reports size and row direction, and FillFrameDescriptor turns the
 * same layout into plane pointers for the decoder library.
 */
#include "decoding/video/frame_layout.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace vyr {
namespace {

constexpr int kLargestSide = 0xFFFF;  // what a sample description can state

struct Plane {
  int64_t offset = 0;
  int64_t stride = 0;  // 0: no such plane
};

// Needs 64 bits: 16 bytes a pixel at 65535 by 65535 come to 68,717,379,600 bytes.
struct Layout {
  int64_t bytes = 0;
  std::array<Plane, 3> planes = {};
};

constexpr int64_t RoundUp(int64_t value, int64_t step) { return (value + step - 1) / step * step; }

constexpr Layout Rows(int64_t stride, int64_t h) { return {stride * h, {{{0, stride}}}}; }

template <int kPixelBytes>
constexpr Layout Packed(int64_t w, int64_t h) {
  return Rows(kPixelBytes * w, h);
}

// Eight pixels share 12 bytes and a started block counts whole, so a width of 10 gives 24 bytes a
// row.
constexpr Layout PackedY41P(int64_t w, int64_t h) { return Rows((w + 7) / 8 * 12, h); }

// 48 pixels take 128 bytes, and rows are padded to a multiple of 128: a width of 1280 gives 3413,
// rounded up to 3456.
constexpr Layout PackedV210(int64_t w, int64_t h) { return Rows(RoundUp(128 * w / 48, 128), h); }

// Luma and two chroma planes that are kAcross times narrower and kDown times lower.
template <int kSampleBytes, int kAcross, int kDown>
constexpr Layout Planar(int64_t w, int64_t h) {
  // For 8-bit 4:2:0 at 1920x1080 the luma takes 2,073,600 bytes, the chroma planes start there and
  // at 2,592,000 with a stride of 960, and the total is 3,110,400.
  const int64_t luma = kSampleBytes * w * h;
  const int64_t chromaStride = kSampleBytes * w / kAcross;
  return {luma + 2 * luma / (kAcross * kDown),
          {{{0, kSampleBytes * w},
            {luma, chromaStride},
            {luma + chromaStride * (h / kDown), chromaStride}}}};
}

// Luma and one plane of interleaved chroma.
template <int kSampleBytes, int kAcross, int kDown>
constexpr Layout SemiPlanar(int64_t w, int64_t h) {
  Layout layout = Planar<kSampleBytes, kAcross, kDown>(w, h);
  // Interleaving keeps the total and the chroma offset but doubles the chroma stride. Clearing the
  // third plane gives it stride 0, which marks it as absent.
  layout.planes[1].stride = 2 * kSampleBytes * w / kAcross;
  layout.planes[2] = {};
  return layout;
}

// 4:2:0 with the luma's stride throughout, each plane starting on a multiple of 16 rows.
constexpr Layout AlignedPlanes(int64_t w, int64_t h) {
  // At 1920x1080 the planes start at rows 0, 1088 and 1632. The last one is not padded, so the
  // total is 1920 * 2172 bytes.
  const int64_t second = RoundUp(h, 16);
  const int64_t third = second + RoundUp(h / 2, 16);
  return {w * (third + h / 2), {{{0, w}, {w * second, w}, {w * third, w}}}};
}

// 4:2:0 with the two chroma planes sharing their rows.
constexpr Layout ChromaSideBySide(int64_t w, int64_t h) {
  return {w * h * 3 / 2, {{{0, w}, {w * h, w}, {w * h + w / 2, w}}}};
}

enum class Flip { kNever, kOnRequest, kAlways };

// The last two fields are independent: reportedBottomUp affects only GetFourCCFrameSize, flip only
// FillFrameDescriptor. B32F, for one, is reported top-down yet always flipped.
struct FormatFamily {
  std::string_view codes;  // four characters each, with commas between
  Layout (*layout)(int64_t w, int64_t h);
  bool reportedBottomUp = false;
  Flip flip = Flip::kNever;
};

// Codes must stay five characters apart, so a list split over several literals needs the comma at
// each break, and a three-letter code such as Y16 carries its leading space.
constexpr FormatFamily kFamilies[] = {
    {"NV12,NV21", SemiPlanar<1, 2, 2>},
    {"NV24", SemiPlanar<1, 1, 1>},
    {"I420,IYUV,YV12", Planar<1, 2, 2>},
    {"I422,YV16", Planar<1, 2, 1>},
    {"I444,YV24", Planar<1, 1, 1>},
    {"IMC1,IMC3", AlignedPlanes},
    {"IMC2,IMC4", ChromaSideBySide},
    {"YUV9,YVU9", Planar<1, 4, 4>},
    {"Y211,CLJR", Packed<1>},
    {"Y41P", PackedY41P},
    {"YUY2,YUYV,UYVY,VYUY,YVYU,R555,R565, Y16", Packed<2>},
    {"v210", PackedV210},
    {"v216,Y216,Y210,Y410,AYUV,VUYA,DPX\x0A", Packed<4>},
    {"P010,P016", SemiPlanar<2, 2, 2>},
    {"P210,P216", SemiPlanar<2, 2, 1>},
    {"W009,W010,W011,W012,W013,W014,W015,W016,X009,X010,X011,X012,X013,X014,X015,X016",
     Planar<2, 2, 2>},
    {"W209,W210,W211,W212,W216,X210", Planar<2, 2, 1>},
    {"W409,W410,W411,W412,W413,W414,W415,W416,X409,X410,X411,X412,X413,X414,X415,X416,"
     "R27P,R30P,R33P,R36P,R39P,R42P,R45P,R48P,"
     "PXY\x09,PXY\x0A,PXY\x0B,PXY\x0C,PXY\x0D,PXY\x0E,PXY\x0F,PXY\x10",
     Planar<2, 1, 1>},
    {"XYZ\x0C", Packed<6>},
    {"Y416,b64a", Packed<8>},
    {"B32F,Y32F", Packed<16>, false, Flip::kAlways},
    {"BGR3", Packed<3>, true, Flip::kOnRequest},
    {"RGB3", Packed<3>, true},
    {"BGR4,BGRA,ARGB,AB10,AR10", Packed<4>, true, Flip::kOnRequest},
    {"RGBA", Packed<4>, true},
};

const FormatFamily* FindFamily(int width, int height, FourCC fourCC) {
  if (width < 1 || width > kLargestSide || height < 1 || height > kLargestSide) return nullptr;
  for (const FormatFamily& family : kFamilies) {
    // Steps over four characters and a comma. The last code has no comma, but the next step still
    // lands past the end.
    for (size_t at = 0; at < family.codes.size(); at += sizeof fourCC + 1) {
      if (std::memcmp(&family.codes[at], &fourCC, sizeof fourCC) == 0) return &family;
    }
  }
  return nullptr;
}

}  // namespace

FrameSize GetFourCCFrameSize(int width, int height, FourCC fourCC) {
  const FormatFamily* family = FindFamily(width, height, fourCC);
  if (!family) return {};
  const Layout layout = family->layout(width, height);
  const auto stride = static_cast<int32_t>(layout.planes[0].stride);
  if (!family->reportedBottomUp) return {.bytes = layout.bytes, .stride = stride};
  // The top row is last in memory: BGRA at 1920x1080 gives stride -7680 and start offset 1079 *
  // 7680 = 8,286,720.
  return {.bytes = layout.bytes, .stride = -stride, .startOffset = int64_t{height - 1} * stride};
}

MCFrameDescriptor FillFrameDescriptor(int width, int height, FourCC fourCC, uint8_t* buffer,
                                      bool bottomUp, int32_t firstStride) {
  MCFrameDescriptor descriptor{};
  descriptor.width = width;
  descriptor.height = height;
  descriptor.fourCC = fourCC;
  const FormatFamily* family = FindFamily(width, height, fourCC);
  if (!family) return descriptor;

  auto planes = family->layout(width, height).planes;
  // The sign is dropped because GetFourCCFrameSize returns negative strides for some formats; the
  // direction is decided by flip alone.
  const int64_t stride = std::abs(firstStride);
  const bool flip = family->flip == Flip::kAlways || (family->flip == Flip::kOnRequest && bottomUp);
  // Only the first plane follows the caller's stride. The others keep the layout's offsets, so
  // with several planes firstStride has to match the layout.
  planes[0] = flip ? Plane{(height - 1) * stride, -stride} : Plane{0, stride};
  for (size_t i = 0; i < planes.size() && planes[i].stride != 0; ++i) {
    descriptor.planes[i] = buffer + planes[i].offset;
    descriptor.strides[i] = static_cast<int32_t>(planes[i].stride);
  }
  return descriptor;
}

}  // namespace vyr
