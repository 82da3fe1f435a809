#include "colour/fourcc_converter.h"

#include <gmock/gmock.h>

#include <string>

#include "colour/v210_converter.h"
#include "tests/colour/noise_frame.h"
#include "tests/support/paths.h"

namespace vyr::test {
namespace {

using Bytes = std::vector<uint8_t>;
using testing::Each;

constexpr uint8_t kUntouched = 0xEE;

uint16_t WordAt(const Bytes& bytes, size_t index) {
  return bytes.at(2 * index) | bytes.at(2 * index + 1) << 8;
}

std::unique_ptr<CThConvertFourCC> StartConverter(FourCC src, FourCC dst) {
  auto converter = std::make_unique<CThConvertFourCC>();
  converter->StartWorkers();
  EXPECT_TRUE(converter->Configure(src, dst));
  return converter;
}

TEST(FourCCConverter, FfmpegReadsV210BackAsTheInput) {
  for (const int32_t width : {96, 102, 104, 106}) {
    SCOPED_TRACE(width);
    const std::string name = "noise_" + std::to_string(width);
    const NoiseFrame frame(width);
    ASSERT_EQ(frame.v210, ReadFixture(name + ".v210"));

    const Bytes planar = ReadFixture(name + ".yuv422p10");
    const size_t pairs = width * NoiseFrame::kHeight / 2;
    for (size_t pair = 0; pair < pairs; ++pair) {
      const size_t cbYCrY[] = {2 * pairs + pair, 2 * pair, 3 * pairs + pair, 2 * pair + 1};
      for (size_t i = 0; i < 4; ++i) {
        ASSERT_EQ(WordAt(planar, cbYCrY[i]), WordAt(frame.v216, 4 * pair + i) >> 6) << pair;
      }
    }
  }
}

TEST(FourCCConverter, ClearsWhatAV210RowHoldsBeyondItsPixels) {
  const Bytes white(2 * 4, 0xFF);
  Bytes row(24, kUntouched);
  ASSERT_TRUE(StartConverter(PixelCode("v216"), PixelCode("v210"))
                  ->Convert(2, 1, white.data(), row.data(), row.size()));
  Bytes expected = {0xFF, 0xFF, 0xFF, 0x3F, 0xFF, 0x03};
  expected.resize(row.size());
  EXPECT_EQ(row, expected);
}

TEST(FourCCConverter, WritesXrgbBottomUp) {
  const Bytes rgb = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  Bytes xrgb(2 * 9, kUntouched);
  ASSERT_TRUE(StartConverter(PixelCode("R24P"), PixelCode("xrgb"))
                  ->Convert(2, 2, rgb.data(), xrgb.data(), 9));
  EXPECT_EQ(xrgb, (Bytes{0, 7, 8, 9, 0, 10, 11, 12, 0, 0, 1, 2, 3, 0, 4, 5, 6, 0}));
}

TEST(FourCCConverter, RefusesRowsThatAreTooShort) {
  const Bytes src(8 * 4);
  for (const auto& [from, to] : {std::pair(PixelCode("v216"), PixelCode("v210")),
                                 std::pair(PixelCode("R24P"), PixelCode("xrgb"))}) {
    const auto converter = StartConverter(from, to);
    Bytes dst(32, kUntouched);  // Eight pixels in either format.
    for (const int32_t rowBytes : {31, 0, -32}) {
      EXPECT_FALSE(converter->Convert(8, 1, src.data(), dst.data(), rowBytes));
    }
    EXPECT_TRUE(converter->Convert(8, 0, src.data(), dst.data(), 32));
    EXPECT_THAT(dst, Each(kUntouched));
    EXPECT_TRUE(converter->Convert(8, 1, src.data(), dst.data(), 32));
  }
}

TEST(FourCCConverter, NeedsWorkersAndAKnownPair) {
  Bytes src(16), dst(16);
  CThConvertFourCC converter;
  const auto convert = [&] { return converter.Convert(2, 1, src.data(), dst.data(), 16); };
  ASSERT_TRUE(converter.Configure(PixelCode("v216"), PixelCode("v210")));
  EXPECT_FALSE(convert());
  converter.StartWorkers();
  EXPECT_TRUE(convert());
  EXPECT_FALSE(converter.Configure(PixelCode("YUY2"), PixelCode("v210")));
  EXPECT_FALSE(converter.Configure(PixelCode("R24P"), PixelCode("XRgb")));
  EXPECT_FALSE(convert());
}

TEST(FourCCConverter, FinishesEveryFrameBeforeItReturns) {
  const auto converter = StartConverter(PixelCode("v216"), PixelCode("v210"));
  for (int32_t frame = 0; frame < 300; ++frame) {
    const int32_t height = 1 + frame % 40;
    const Bytes src = NoiseBytes(48 * 4 * height);
    Bytes dst(128 * height, kUntouched), expected(dst.size());
    Cv216v210Converter(48, height, 128, 48 * 4).Convert(expected.data(), src.data());
    ASSERT_TRUE(converter->Convert(48, height, src.data(), dst.data(), 128));
    ASSERT_EQ(dst, expected);
  }
}

TEST(FourCCConverter, MayBeDestroyedStraightAfterStarting) {
  for (int round = 0; round < 50; ++round) CThConvertFourCC().StartWorkers();
}

TEST(V210Converter, ConvertRowsStopsAtTheLastRow) {
  const Bytes src(3 * 24);
  Bytes dst(4 * 16, kUntouched);
  const Cv216v210Converter converter(6, 3, 16, 24);
  converter.ConvertRows(dst.data(), src.data(), 2, 10);
  converter.ConvertRows(dst.data(), src.data(), 4, 1);
  Bytes expected(dst.size(), kUntouched);
  std::fill_n(expected.begin() + 2 * 16, 16, 0);
  EXPECT_EQ(dst, expected);
}

}  // namespace
}  // namespace vyr::test
