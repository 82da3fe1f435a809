/*
 * Checks the bicubic samplers against values worked out by hand on pictures of a few pixels. The
 * tests lay out pixel values, PictureOf describes them as a source picture, a sampler reads it at
 * one position, and Pair makes YUV results comparable. Positions count from the picture's edge, so
 * a pixel's centre lies at a half: 1.5 is the second pixel.
 */
#include <gtest/gtest.h>

#include "optra/remap/samplers.h"
#include "tests/optra/engine_support.h"

namespace vyr::test {
namespace {

template <typename Value>
SourcePicture PictureOf(const std::vector<Value>& values, int width, int height = 1,
                        bool wholePicture = false) {
  // The picture points into the vector, which must outlive it. Row bytes follow from the height:
  // twelve bytes are one row of 12 or four rows of 3.
  return {reinterpret_cast<const uint8_t*>(values.data()), width, height,
          static_cast<int>(values.size() * sizeof(Value) / height), wholePicture};
}

std::pair<int, int> Pair(YuvSample sample) { return {sample.luma, sample.chroma}; }

TEST(Samplers, RgbWeighsFourTapsAndLeavesOutThoseBeyondTheEdge) {
  const Bytes pixels = {80, 0, 255, 40, 255, 0, 120, 255, 0, 200, 0, 255};
  // When taps drop out, the rest are scaled to sum to one: at 0.0, 5/8 and -1/8 become 5/4 and
  // -1/4, so 80 and 40 give 90. Fractions are cut: 1.75 yields 50.625 and expects 50.
  const struct {
    double along;
    RgbSample expected;
  } cases[] = {
      {1.5, {40, 255, 0}},   // A pixel's centre.
      {2.0, {65, 255, 0}},   // -1/8, 5/8, 5/8, -1/8, limited to the range.
      {1.75, {50, 255, 0}},  // -9/64, 57/64, 19/64, -3/64.
      {0.0, {90, 0, 255}},   // 5/4, -1/4.
      {4.0, {220, 0, 255}}, {-0.01, {}}, {4.01, {}},
  };
  for (const auto& [along, expected] : cases) {
    EXPECT_EQ(SampleBicubicRGB24(PictureOf(pixels, 4), along, 0.5), expected) << along;
    EXPECT_EQ(SampleBicubicRGB24(PictureOf(pixels, 1, 4), 0.5, along), expected) << along;
  }
  EXPECT_EQ(SampleBicubicRGB24Swapped(PictureOf(pixels, 4), 0.5, 0.5), (RgbSample{255, 0, 80}));
  const std::vector<uint16_t> deep = {65535, 1000, 0, 0, 3000, 65535};
  EXPECT_EQ(SampleBicubicRGB48(PictureOf(deep, 2), 0, 0.5), (RgbSample{65535, 500, 0}));
}

// Cb sits on even pixels and Cr on odd ones.
TEST(Samplers, Yuy2AndV210FilterChromaOnItsOwnGrid) {
  const Bytes yuy2 = {10, 128, 20, 100, 30, 168, 40, 60, 50, 208, 60, 20, 70, 128, 80, 100};
  std::vector<uint32_t> v210(32);
  // v210 puts chroma first, hence i ^ 1, and packs three 10-bit samples into a word; times 4 lifts
  // 8 bits to 10.
  for (size_t i = 0; i < yuy2.size(); ++i) v210[i / 3] |= yuy2[i ^ 1] * 4 << i % 3 * 10;
  const struct {
    double x;
    int kind, luma, chroma;
  } cases[] = {{2.5, 0, 30, 40},   {3.5, 1, 40, -68}, {3.5, 0, 40, 75},
               {4.5, 1, 50, -103}, {7.5, 1, 80, -28}, {8.5, 0, 0, 0}};
  // At 3.5 the Cb comes from pixels 2 and 4: 5/8 of 40 plus 5/8 of 80 is 75, the outer taps being
  // neutral.
  for (const auto& c : cases) {
    EXPECT_EQ(Pair(SampleBicubicYUY2(PictureOf(yuy2, 8), c.x, 0.5, c.kind)),
              std::pair(c.luma, c.chroma));
    EXPECT_EQ(Pair(SampleBicubicV210(PictureOf(v210, 8), c.x, 0.5, c.kind)),
              std::pair(4 * c.luma, 4 * c.chroma));
  }
}

TEST(Samplers, V216KeepsToTheEyeAndAveragesTheOtherKindOfChroma) {
  constexpr int kNeutral = 32768;
  std::vector<uint16_t> pixels;
  for (const auto& [chroma, luma] : {std::pair{100, 1000},
                                     {-100, 1000},
                                     {201, 1000},
                                     {-300, 2000},
                                     {700, 9000},
                                     {-700, 9000},
                                     {900, 9000},
                                     {-900, 9000}}) {
    pixels.insert(pixels.end(), {uint16_t(kNeutral + chroma), uint16_t(luma)});
  }
  const SourcePicture halves = PictureOf(pixels, 8);
  const SourcePicture whole = PictureOf(pixels, 8, 1, true);
  EXPECT_EQ(Pair(SampleBicubicV216(halves, 1.5, 0.5, 1)), std::pair(1000, -100));
  EXPECT_EQ(Pair(SampleBicubicV216(halves, 1.5, 0.5, 0)), std::pair(1000, 150));
  // Pixel 4 belongs to the other eye, so 201 stands alone; in the whole picture, 201 and 700
  // average to 450.
  EXPECT_EQ(Pair(SampleBicubicV216(halves, 3.5, 0.5, 0)), std::pair(2000, 201));
  EXPECT_EQ(Pair(SampleBicubicV216(whole, 3.5, 0.5, 0)), std::pair(2000, 450));
  EXPECT_EQ(Pair(SampleBicubicV216(halves, 4.0, 0.5, 1)), std::pair(9000, -700));
  EXPECT_EQ(SampleBicubicV216(whole, 4.0, 0.5, 1).luma, 5625);
}

}  // namespace
}  // namespace vyr::test
