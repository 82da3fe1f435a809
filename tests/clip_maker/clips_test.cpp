// The shared clips as the module's own readers and engine see them.

#include <gmock/gmock.h>

#include "clipinfo/image_library.h"
#include "optra/geometry/parallax_values.h"
#include "optra/optra_impl.h"
#include "tests/clips/clip_picture.h"
#include "tests/clips/test_clips.h"
#include "tests/support/paths.h"
#include "tools/clip_maker/rig.h"
#include "tools/clip_maker/scene/slate.h"

namespace vyr::clip_maker {
namespace {

using test::RgbPicture;

std::vector<std::string> SupportedClips() {
  std::vector<std::string> names;
  for (const test::TestClip& clip : test::TestClips()) {
    if (clip.name != "unpaired.mp4") names.emplace_back(clip.name);
  }
  return names;
}

std::vector<Eye> EyesOf(const Recipe& recipe) {
  return recipe.IsSingleLens() ? std::vector{Eye::kLeft} : std::vector{Eye::kLeft, Eye::kRight};
}

class EveryClip : public testing::TestWithParam<std::string> {
 protected:
  const Recipe m_recipe = test::RecipeOf(GetParam());
  const Rig m_rig{m_recipe};
};

TEST_P(EveryClip, ShowsTheSlateWhereTheRigSays) {
  const int frame = m_recipe.IsStill() ? 0 : m_recipe.frames - 1;
  const RgbPicture picture = test::DecodeTestClip(GetParam(), frame);
  for (const Eye eye : EyesOf(m_recipe)) {
    const auto colourAt = [&](Vec3 point) {
      return picture.ColourAt(m_rig.PicturePoint(eye, point));
    };
    EXPECT_EQ(ReadFrameNumber([&](Vec3 point) { return colourAt(point)[1] > 128; }), frame);
    if (m_recipe.format == Format::kAdobeRgbStill) {
      // The green patch is the one that differs most between the two spaces.
      EXPECT_NEAR(colourAt(ChartPatchCentre(1))[0], 105, 4);
      continue;
    }
    const double tolerance = 16 + 3 * m_recipe.noise;
    for (size_t patch = 0; patch < kChartColours.size(); ++patch) {
      for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(colourAt(ChartPatchCentre(patch))[i], kChartColours[patch][i], tolerance)
            << "patch " << patch;
      }
    }
  }
}

// With every correction on, each output pixel comes from where its longitude and latitude were
// filmed: straight lines are straight and the horizon is level.
TEST_P(EveryClip, IsSupportedAndComesOutStraightAndLevel) {
  constexpr int kSide = 45;  // Of one eye: 4 degrees a pixel.
  ASSERT_TRUE(LoadImageLibrary(test::LibraryFolder()));
  ClipOptics clip = ReadClipOptics(test::FixturePath(GetParam()));
  ASSERT_EQ(clip.file.lensType, m_recipe.lensType);
  EXPECT_EQ(clip.calibrationSource, m_recipe.factoryCalibration ? ECalibrationSource::kMakerNote
                                                                : ECalibrationSource::kDefaults);
  // The screen lens would be shown on its screen; its calibration serves the plain view as well.
  if (m_recipe.lensType == LensType::kDualScreen) clip.file.lensType = LensType::kDualWide;

  KroOptraImpl engine(clip, 1, 1);
  engine.SetHorizontalCorrection(true);
  engine.SetCalibParamOverride(GetParallaxValues(TrueCalibration(m_recipe)));
  ASSERT_TRUE(engine.SetRGBFormat(EPixelFormat::kRgb24));
  ASSERT_TRUE(m_recipe.IsSingleLens() ? engine.SetOutputMode(EOutputMode::kSingleEquirect, kSide,
                                                             kSide, 0, ELayout::kSingle)
                                      : engine.SetOutputMode(EOutputMode::kDualEquirect, 2 * kSide,
                                                             kSide, 0, ELayout::kSideBySide));
  ASSERT_TRUE(engine.PrepareTransform());

  int compared = 0;
  double worst = 0;
  for (const Eye eye : EyesOf(m_recipe)) {
    for (int i = 0; i < kSide * kSide; ++i) {
      const int column = i % kSide, row = i / kSide;
      const auto source = engine.TransformPoint(0, column + (eye == Eye::kLeft ? 0 : kSide), row);
      if (!source) continue;
      const Vec3 direction = DirectionOf({4.0 * (column - kSide / 2), 4.0 * (kSide / 2 - row)});
      // Upside down, the lenses have changed sides.
      const bool swapped = std::abs(m_recipe.roll) > 90;
      const Eye lens = (eye == Eye::kLeft) != swapped ? Eye::kLeft : Eye::kRight;
      const Vec2 filmed = m_rig.PicturePoint(lens, m_rig.Position(lens) + direction);
      worst = std::max(worst, Length(Vec2{source->x + 0.5 - filmed.x, source->y + 0.5 - filmed.y}));
      ++compared;
    }
  }
  EXPECT_GT(compared, 500);
  EXPECT_LT(worst, 0.01);
}

INSTANTIATE_TEST_SUITE_P(, EveryClip, testing::ValuesIn(SupportedClips()), [](const auto& info) {
  std::string name = info.param;
  name[name.find('.')] = '_';
  return name;
});

}  // namespace
}  // namespace vyr::clip_maker
