#include <gmock/gmock.h>

#include <cstring>

#include "colour/nv12_converter.h"
#include "colour/ycbcr444_converter.h"
#include "foundation/registry_reader.h"
#include "platform/system.h"
#include "tests/support/noise_bytes.h"
#include "tests/support/scoped_registry_value.h"

namespace vyr::test {
namespace {

using Bytes = std::vector<uint8_t>;
using Words = std::vector<uint16_t>;

constexpr auto k709 = ImageMatrix::kBt709;
constexpr auto k2020 = ImageMatrix::kBt2020;
constexpr bool kFull = true, kVideo = false;

template <typename Sample>
std::vector<Sample> Samples(const FrameBuffer& buffer) {
  std::vector<Sample> samples(buffer.size / sizeof(Sample));
  std::memcpy(samples.data(), buffer.data.get(), buffer.size);
  return samples;
}

Bytes ToNV12(const RGBtoYCbCrSettings& settings, const Bytes& rgb) {
  const auto converter = CreateNV12Converter(settings);
  const FrameBuffer nv12 = converter->AllocateBuffer();
  converter->ConvertRGBtoNV12Contiguous(rgb.data(), rgb.size() / settings.height, nv12.data.get());
  return Samples<uint8_t>(nv12);
}

TEST(RgbToYCbCr, EightBitColours) {
  const struct {
    ImageMatrix matrix;
    bool in, out;
    Bytes rgb, yCbCr;
  } cases[] = {
      {k709, kFull, kFull, {0, 0, 0}, {0, 128, 128}},
      {k709, kFull, kFull, {255, 255, 255}, {255, 128, 128}},
      {k709, kFull, kFull, {255, 0, 0}, {54, 99, 255}},
      {k709, kFull, kFull, {0, 255, 0}, {182, 30, 13}},
      {k709, kFull, kFull, {0, 0, 255}, {18, 255, 116}},
      {k709, kFull, kVideo, {255, 0, 0}, {63, 102, 240}},
      {k709, kVideo, kVideo, {235, 235, 235}, {235, 128, 128}},
      {k709, kVideo, kVideo, {0, 0, 255}, {18, 255, 116}},
      {k2020, kFull, kFull, {255, 0, 0}, {67, 93, 255}},
  };
  for (const auto& [matrix, in, out, rgb, yCbCr] : cases) {
    Bytes block;
    for (int pixel = 0; pixel < 4; ++pixel) block.insert(block.end(), rgb.begin(), rgb.end());
    const uint8_t y = yCbCr[0];
    EXPECT_EQ(ToNV12({2, 2, matrix, in, out}, block), (Bytes{y, y, y, y, yCbCr[1], yCbCr[2]}));

    const auto converter = CreateYCbCr444Converter({1, 1, matrix, in, out});
    const FrameBuffer planes = converter->Allocate8BitBuffer();
    EXPECT_TRUE(converter->ConvertRGB24toYCbCr444Contiguous(rgb.data(), 3, planes.data.get()));
    EXPECT_EQ(Samples<uint8_t>(planes), yCbCr);
  }
}

TEST(RgbToYCbCr, TenBitPixelsKeepTheirOwnChroma) {
  const struct {
    bool in, out;
    Words twoPixels, planes;
  } cases[] = {
      {kFull, kFull, {65535, 65535, 65535, 65535, 0, 0}, {1023, 217, 512, 395, 512, 1023}},
      {kFull, kVideo, {65535, 65535, 65535, 0, 0, 0}, {940, 64, 512, 512, 512, 512}},
      {kVideo, kVideo, {0, 0, 0, 60160, 60160, 60160}, {0, 940, 512, 512, 512, 512}},
  };
  for (auto [in, out, twoPixels, expected] : cases) {
    const auto converter = CreateYCbCr444Converter({2, 1, k709, in, out});
    const FrameBuffer planes = converter->Allocate10BitBuffer();
    EXPECT_TRUE(
        converter->ConvertRGB48toYCbCr444Contiguous(twoPixels.data(), 12, planes.data.get()));
    for (uint16_t& sample : expected) sample <<= 6;
    EXPECT_EQ(Samples<uint16_t>(planes), expected);
  }
}

TEST(RgbToYCbCr, StridedPlanesUseTheDepthOfTheLastContiguousFrame) {
  const Bytes redOverBlue = {255, 0, 0, 9, 0, 0, 255, 9};
  const auto converter = CreateYCbCr444Converter({1, 2, k709, kFull, kFull});
  Bytes planes(12, 7);
  EXPECT_FALSE(converter->ConvertRGBtoYCbCr444Strided(redOverBlue.data(), 4, planes.data(), 2));
  EXPECT_THAT(planes, testing::Each(7));
  converter->ConvertRGB24toYCbCr444Contiguous(redOverBlue.data(), 4, Bytes(6).data());
  EXPECT_TRUE(converter->ConvertRGBtoYCbCr444Strided(redOverBlue.data(), 4, planes.data(), 2));
  EXPECT_EQ(planes, (Bytes{54, 7, 18, 7, 99, 7, 255, 7, 255, 7, 116, 7}));
  EXPECT_EQ(converter->AllocateBuffer().size, 3u);
}

TEST(RgbToYCbCr, NV12ChromaIsTheMeanOfTheLeftColumn) {
  const Bytes rgb = {0, 0, 0, 0, 255, 0, 255, 0, 0, 0, 0, 255};
  EXPECT_EQ(ToNV12({2, 2, k709, kFull, kVideo}, rgb), (Bytes{16, 173, 63, 32, 115, 184}));
}

TEST(RgbToYCbCr, RefusesWhatItCannotConvert) {
  for (const RGBtoYCbCrSettings& settings :
       std::vector<RGBtoYCbCrSettings>{{0, 2},
                                       {2, 0},
                                       {1ull << 62, 4},
                                       {2, 2, ImageMatrix::kNone},
                                       {2, 2, k709, kVideo, kFull}}) {
    EXPECT_EQ(CreateNV12Converter(settings), nullptr);
    EXPECT_EQ(CreateYCbCr444Converter(settings), nullptr);
  }
  EXPECT_EQ(CreateNV12Converter({3, 2}), nullptr);
  EXPECT_EQ(CreateNV12Converter({2, 3}), nullptr);
}

TEST(RgbToYCbCr, TheSwitchesChooseAmongBandsThatAgreeByteForByte) {
  if (!platform::HasAvx2()) GTEST_SKIP() << "needs a processor with AVX2";
  ScopedRegistryValue noAvx2(kUtilityRegistryKey, u"DisableRGBtoYCbCrSIMD_AVX2", 0u);
  ScopedRegistryValue noSse41(kUtilityRegistryKey, u"DisableRGBtoYCbCrSIMD_SSE4_1", 0u);
  const auto convertWith = [&](NV12BandConverter band, const RGBtoYCbCrSettings& settings) {
    noAvx2.Set(uint32_t{band != ConvertNV12BandAVX2});
    noSse41.Set(uint32_t{band == ConvertNV12BandScalar});
    EXPECT_EQ(SelectNV12BandConverter(), band);
    return ToNV12(settings, NoiseBytes(3 * settings.Pixels()));
  };
  for (const RGBtoYCbCrSettings& settings :
       std::vector<RGBtoYCbCrSettings>{{16, 2, k709, kFull, kFull},
                                       {6, 18, k709, kFull, kVideo},
                                       {30, 34, k2020, kFull, kVideo},
                                       {1930, 100, k709, kVideo, kVideo},
                                       {1920, 100, k2020, kFull, kFull}}) {
    const Bytes scalar = convertWith(ConvertNV12BandScalar, settings);
    EXPECT_EQ(convertWith(ConvertNV12BandSSE41, settings), scalar) << settings.width;
    EXPECT_EQ(convertWith(ConvertNV12BandAVX2, settings), scalar) << settings.width;
  }
}

}  // namespace
}  // namespace vyr::test
