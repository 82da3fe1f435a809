#include "colour/color_matching.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "colour/color_matcher.h"
#include "platform/library.h"
#include "platform/path.h"
#include "tests/colour/scripted_matching.h"
#include "tests/support/environment.h"
#include "tests/support/noise_bytes.h"
#include "tests/support/paths.h"

namespace vyr::test {
namespace {

using enum ColorMatchingResult;

RGBImageDesc Noise(int32_t width, int32_t height) {
  return {.width = width,
          .height = height,
          .rowBytes = 3 * width,
          .data = NoiseBytes(3 * width * height)};
}

// By the published matrices to and from XYZ.
std::array<double, 3> AdobeRgbToSrgb(const uint8_t* rgb) {
  constexpr double kToXyz[3][3] = {
      {0.57667, 0.18556, 0.18823}, {0.29734, 0.62736, 0.07529}, {0.02703, 0.07069, 0.99134}};
  constexpr double kFromXyz[3][3] = {
      {3.24097, -1.53738, -0.49861}, {-0.96924, 1.87597, 0.04156}, {0.05563, -0.20398, 1.05697}};
  std::array<double, 3> xyz{}, srgb{};
  for (int k = 0; k < 3; ++k) {
    const double light = std::pow(rgb[k] / 255.0, 2.19921875);
    for (int i = 0; i < 3; ++i) xyz[i] += kToXyz[i][k] * light;
  }
  for (int i = 0; i < 3; ++i) {
    const double light = std::clamp(
        kFromXyz[i][0] * xyz[0] + kFromXyz[i][1] * xyz[1] + kFromXyz[i][2] * xyz[2], 0.0, 1.0);
    srgb[i] = 255 * (light <= 0.0031308 ? 12.92 * light : 1.055 * std::pow(light, 1 / 2.4) - 0.055);
  }
  return srgb;
}

class ColorMatching : public testing::Test {
 protected:
  MatchingScript& FreshScript() const {
    const auto library = platform::Library::Load(m_scripted);
    return *library.value().Find<MatchingScript* (*)()>("Script")() = {};
  }

  const std::u16string m_library = platform::JoinPath(LibraryFolder(), u"Tincta32P.dll");
  const std::u16string m_scripted = DoublePath("scripted_matching.dll");
  const std::u16string m_srgb = platform::JoinPath(LibraryFolder(), u"Bin", u"sRGB Profile.icc");
  const std::u16string m_wide = platform::JoinPath(LibraryFolder(), u"Bin", u"AdobeRGB.icc");
  const std::vector<uint8_t> m_wideProfile = ReadWholeFile(m_wide).value();
  ColorMatcher m_matcher;
  RGBImageDesc m_matched;
};

TEST_F(ColorMatching, AdobeRgbToSrgbAgreesWithThePublishedMatrices) {
  ASSERT_EQ(InitColorMatching(m_library, m_srgb, m_wide), kOk);
  const RGBImageDesc picture = Noise(641, 361);
  ASSERT_EQ(MatchImageColors(picture, m_wideProfile, m_matched), kOk);
  ASSERT_EQ(m_matched.data.size(), picture.data.size());
  double worst = 0;
  for (size_t i = 0; i < picture.data.size(); i += 3) {
    const auto expected = AdobeRgbToSrgb(&picture.data[i]);
    for (int c = 0; c < 3; ++c)
      worst = std::max(worst, std::abs(m_matched.data[i + c] - expected[c]));
  }
  EXPECT_LE(worst, 2);
}

TEST_F(ColorMatching, InitIsTriedAgainUntilItSucceedsAndThenNoMore) {
  const ScratchFolder folder;
  const std::u16string absent = folder.PathOf(u"absent");
  const std::u16string empty = folder.Write(u"empty.icc", "");
  const std::u16string cut = folder.Write(u"cut.icc", std::span(m_wideProfile).first(200));
  for (const std::u16string& bad : {absent, empty, cut}) {
    EXPECT_EQ(m_matcher.Init(m_scripted, bad, m_wide), kProfileNotRead);
    EXPECT_EQ(m_matcher.Init(m_scripted, m_srgb, bad), kProfileNotRead);
  }
  EXPECT_EQ(m_matcher.Init(absent, m_srgb, m_wide), kLibraryMissing);
  EXPECT_EQ(m_matcher.Init(DoublePath("incomplete_matching.dll"), m_srgb, m_wide), kLibraryMissing);

  MatchingScript& script = FreshScript();
  script.initializeAnswer = 9;
  testing::internal::CaptureStderr();
  EXPECT_EQ(m_matcher.Init(m_scripted, m_srgb, m_wide), kLibraryFailed);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "TNCInitialize Error : 9 \n");
  EXPECT_EQ(m_matcher.Match(Noise(2, 2), m_wideProfile, m_matched), kLibraryFailed);

  script.initializeAnswer = 0;
  EXPECT_EQ(m_matcher.Init(m_scripted, m_srgb, m_wide), kOk);
  EXPECT_EQ(m_matcher.Init(absent, absent, absent), kOk);
  EXPECT_EQ(script.initializeCalls, 2);
}

TEST_F(ColorMatching, TranslatesTheLibrarysAnswersAndDisposesOfTheTransform) {
  const struct {
    uint32_t create, match;
    ColorMatchingResult result;
    const char* message;
  } cases[] = {
      {0, 0, kOk, ""},
      {1020, 0, kProfileRefused, "TNCCreateColorMatchingXform Error : 1020 \n"},
      {5, 0, kLibraryFailed, "TNCCreateColorMatchingXform Error : 5 \n"},
      {0, 1070, kPixmapRefused, "TNCMatchPixmap Error : 1070 \n"},
      {0, 1020, kLibraryFailed, "TNCMatchPixmap Error : 1020 \n"},
  };
  MatchingScript& script = FreshScript();
  ASSERT_EQ(m_matcher.Init(m_scripted, m_srgb, m_wide), kOk);
  for (const auto& [create, match, result, message] : cases) {
    script = {.createAnswer = create, .matchAnswer = match};
    testing::internal::CaptureStderr();
    EXPECT_EQ(m_matcher.Match(Noise(2, 2), m_wideProfile, m_matched), result);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), message);
    EXPECT_EQ(script.matchCalls, create == 0);
    EXPECT_EQ(script.liveTransforms, 0);
  }
}

TEST_F(ColorMatching, RefusesBadPicturesAndProfiles) {
  ASSERT_EQ(m_matcher.Init(m_library, m_srgb, m_wide), kOk);
  for (const auto field : {&RGBImageDesc::channels, &RGBImageDesc::bitsPerChannel,
                           &RGBImageDesc::width, &RGBImageDesc::height, &RGBImageDesc::rowBytes}) {
    RGBImageDesc picture = Noise(2, 2);
    picture.*field *= 2;
    EXPECT_EQ(m_matcher.Match(picture, m_wideProfile, m_matched), kUnsupportedPicture);
  }
  std::vector<uint8_t> garbled = m_wideProfile;
  std::fill(garbled.begin() + 4, garbled.end(), 0xFF);
  const std::vector<uint8_t> cut(m_wideProfile.begin(), m_wideProfile.begin() + 200);
  for (const auto& profile : {garbled, cut, {}}) {
    EXPECT_EQ(m_matcher.Match(Noise(2, 2), profile, m_matched), kProfileRefused);
  }
}

}  // namespace
}  // namespace vyr::test
