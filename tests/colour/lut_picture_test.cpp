// The pictures that the module gets from the package's LUT library.

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "colour/lut_library.h"
#include "platform/path.h"
#include "tests/support/noise_bytes.h"
#include "tests/support/paths.h"

namespace vyr::test {
namespace {

using Bytes = std::vector<uint8_t>;
using Signal = std::array<double, 3>;  // R', G' and B' from 0 to 1.
using enum LutColorType;

std::unique_ptr<KroLUTUtilLib> Create(LutColorType type, bool fullRange, size_t width,
                                      size_t height) {
  const auto library = LutLibrary::Load(platform::JoinPath(LibraryFolder(), u"HulLUTUtil.dll"));
  return CreateLUTUtilLib(library.value(), type, fullRange, width, height);
}

// The displayed RGB of each signal, recorded as video-range X210 with BT.2020's matrix.
std::vector<std::array<int, 3>> Display(LutColorType type, const std::vector<Signal>& signals) {
  const size_t pairs = signals.size();
  std::vector<uint16_t> x210(4 * pairs);
  for (size_t i = 0; i < pairs; ++i) {
    const auto [r, g, b] = signals[i];
    const double y = 0.2627 * r + 0.6780 * g + 0.0593 * b;
    x210[2 * i] = x210[2 * i + 1] = std::lround(64 + 876 * y);
    x210[2 * pairs + i] = std::lround(512 + 896 * (b - y) / 1.8814);
    x210[3 * pairs + i] = std::lround(512 + 896 * (r - y) / 1.4746);
  }
  Bytes rgb(6 * pairs);
  EXPECT_TRUE(Create(type, false, 2 * pairs, 1)->ConvertX210toRGB24(x210.data(), rgb.data()));
  std::vector<std::array<int, 3>> colors;
  for (size_t i = 0; i < pairs; ++i) colors.push_back({rgb[6 * i], rgb[6 * i + 1], rgb[6 * i + 2]});
  return colors;
}

TEST(LutPicture, Bt709AgreesWithFfmpeg) {
  for (const std::string format : {"nv12", "yuv422p10le"}) {
    for (const std::string range : {"full", "limited"}) {
      const std::string name = "smooth_" + format + "_" + range;
      const Bytes src = ReadFixture("smooth." + format), expected = ReadFixture(name + ".rgb");
      const auto converter = Create(kBt709, range == "full", 640, 360);
      Bytes rgb(expected.size());
      ASSERT_TRUE(format == "nv12" ? converter->ConvertNV12toRGB24(src.data(), rgb.data())
                                   : converter->ConvertX210toRGB24(src.data(), rgb.data()));
      int worst = 0;
      for (size_t i = 0; i < rgb.size(); ++i)
        worst = std::max(worst, std::abs(rgb[i] - expected[i]));
      EXPECT_LE(worst, 2) << name;
    }
  }
}

TEST(LutPicture, FollowsThePublicStandards) {
  const struct {
    LutColorType type;
    Signal signal;
    std::array<double, 3> nits;  // On a display of 100.
  } cases[] = {
      // BT.2100: 0.24785 is 5 nits, which lies below the knee; the peak becomes the display's.
      {kBt2020Pq, {0.24785, 0.24785, 0.24785}, {5, 5, 5}},
      {kBt2020Pq, {1, 1, 1}, {100, 100, 100}},
      // BT.2408: reference white, 203 nits, after the roll-off from 10000 and from 1000 nits.
      {kBt2020Pq, {0.58, 0.58, 0.58}, {63, 63, 63}},
      {kBt2020Hlg, {0.75, 0.75, 0.75}, {88, 88, 88}},
      // BT.2408: the grey card.
      {kBt2020Hlg, {0.38, 0.38, 0.38}, {26, 26, 26}},
      // Scene light (0.03, 0.0208, 0.0133) of luminance 0.0228, through BT.2087's matrix.
      {kBt2020Hlg, {0.3, 0.25, 0.2}, {17.2, 9.27, 5.76}},
      // Light (0.4, 0.3, 0.2) through the same matrix.
      {kBt2020, {0.6826, 0.6055, 0.5114}, {47.3, 28.8, 18.6}},
  };
  for (const auto& [type, signal, nits] : cases) {
    const auto shown = Display(type, {signal})[0];
    for (size_t c = 0; c < 3; ++c) {
      EXPECT_NEAR(shown[c], 255 * std::pow(nits[c] / 100, 1 / 2.4), 1.5)
          << static_cast<int>(type) << " at " << signal[0];
    }
  }
}

TEST(LutPicture, EveryTypeKeepsGreysNeutralAndApart) {
  std::vector<Signal> ramp;
  for (int tenth = 0; tenth <= 10; ++tenth) ramp.push_back({tenth / 10., tenth / 10., tenth / 10.});
  for (int32_t type = 0; type < 18; ++type) {
    SCOPED_TRACE(type);
    const auto shown = Display(static_cast<LutColorType>(type), ramp);
    EXPECT_EQ(shown[0][1], 0);
    EXPECT_EQ(shown[10][1], 255);
    for (size_t i = 1; i < shown.size(); ++i) {
      EXPECT_NEAR(shown[i][0], shown[i][2], 1);
      EXPECT_GE(shown[i][1] - shown[i - 1][1], i <= 7 ? 15 : 0) << i;
    }
  }
}

TEST(LutPicture, AnOddHeightStaysInsideTheFrameAndAnOddWidthIsRefused) {
  constexpr size_t kWidth = 6, kHeight = 35, kRowBytes = 3 * kWidth;
  Bytes nv12 = NoiseBytes(kWidth * (kHeight + kHeight / 2)), rgb(kRowBytes * kHeight);
  std::fill_n(nv12.begin(), kWidth * kHeight, 128);
  ASSERT_TRUE(Create(kBt709, true, kWidth, kHeight)->ConvertNV12toRGB24(nv12.data(), rgb.data()));
  EXPECT_TRUE(std::equal(rgb.end() - kRowBytes, rgb.end(), rgb.end() - 2 * kRowBytes));
  EXPECT_FALSE(Create(kBt709, true, 5, 2)->ConvertNV12toRGB24(nv12.data(), rgb.data()));
}

}  // namespace
}  // namespace vyr::test
