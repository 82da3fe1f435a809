// The library as the module uses it: the engine runs it on a decoded picture and takes its answer.

#include <gtest/gtest.h>

#include "optra/calibration/alignra_startup.h"
#include "optra/geometry/parallax_values.h"
#include "optra/optra_impl.h"
#include "platform/path.h"
#include "tests/alignra/vertical_error.h"
#include "tests/clips/clip_picture.h"
#include "tests/clips/test_clips.h"
#include "tests/support/paths.h"

namespace vyr::test {
namespace {

using clip_maker::Bearing;
using clip_maker::Eye;

// Runs the whole calibration in its constructor, so that a test can start from the finished values
// and status.
class CalibratedClip {
 public:
  // EXPECT does not stop the constructor. After a failure the object still exists, so a test that
  // needs the answer has to assert on it first.
  explicit CalibratedClip(const char* name)
      : recipe(RecipeOf(name)), picture(DecodeTestClip(name, 1)), engine(FixturePath(name), 1, 1) {
    EXPECT_TRUE(InitAlignraLib(platform::JoinPath(LibraryFolder(), u"AlignraLib.dll")));
    EXPECT_TRUE(engine.CreateCalibParam(picture.pixels.data(), picture.width, picture.height, 0,
                                        false, values, status));
  }

  clip_maker::Recipe recipe;
  RgbPicture picture;
  KroOptraImpl engine;
  ParallaxCalibParam values;
  CalibParamStatus status;
};

// Compares the picture under the recorded calibration with the same picture under the corrected
// one, both judged by the recipe that the clip was made from.
TEST(Accuracy, VerticalErrorGoesWhileDepthAndWhatTheEyesShareStay) {
  const struct {
    const char* clip;
    double leastErrorBefore;
  } kCases[] = {
      {"h264_aac.mp4", 0},
      {"compact.jpg", 0},
      {"screen.mp4", 0},
      {"upside_down.jpg", 0},
      {"misaligned.mp4", 2},
      {"misaligned.jpg", 2},
      {"coarse.mp4", 1.5},
      {"misaligned_compact.mp4", 2},
      {"misaligned_screen.mp4", 2},
  };
  // The error before must reach its minimum as well, or a clip that was never misaligned would
  // pass without proving anything.
  for (const auto& [name, leastErrorBefore] : kCases) {
    SCOPED_TRACE(name);
    const CalibratedClip clip(name);
    ASSERT_EQ(clip.status.code, kCalibSuccess);
    const OPTRA_T before = RecordedCalibration(clip.recipe);
    // The answer is laid over the recorded calibration, so whatever SetParallaxValues leaves alone
    // keeps its recorded value.
    OPTRA_T after = before;
    SetParallaxValues(after, clip.values);

    const StereoError error = MeasureStereoError(clip.recipe, after);
    EXPECT_GE(MeasureStereoError(clip.recipe, before).vertical, leastErrorBefore);
    EXPECT_LT(error.vertical, kLargestVerticalError);
    // The scene's own parallax is 2 degrees on the floor; the horizon has none and must get none.
    EXPECT_LT(error.horizontal, 0.07);
    // Opposite changes to the two eyes cancel in the sum, so this lets them turn against each
    // other but not together.
    EXPECT_NEAR(after.left_eye_psi + after.right_eye_psi,
                before.left_eye_psi + before.right_eye_psi, 1);
    EXPECT_NEAR(after.right_eye_lambda, before.right_eye_lambda, 50);
    EXPECT_GT(clip.status.scores[3], 0);
    EXPECT_LT(clip.status.scores[3], 0.1);
  }
}

// Measures the same error through the engine's own transform, which would expose a disagreement
// between the engine and the lens model of the tests.
TEST(Accuracy, TheEnginesOwnMapAgrees) {
  constexpr int kSide = 45;  // Of one eye: 4 degrees a pixel.
  CalibratedClip clip("misaligned.jpg");
  // The chain stops at the first step that fails, and PrepareTransform comes last, once the
  // override, format and output mode are set.
  ASSERT_TRUE(clip.engine.SetCalibParamOverride(clip.values) &&
              clip.engine.SetRGBFormat(EPixelFormat::kRgb24) &&
              clip.engine.SetOutputMode(EOutputMode::kDualEquirect, 2 * kSide, kSide, 0,
                                        ELayout::kSideBySide) &&
              clip.engine.PrepareTransform());
  const auto sourceOf = [&](Eye eye, Bearing bearing) {
    // Pixel 22 of 45 is the middle, at 0 degrees. Longitude 60 is 15 pixels further, column 37 for
    // the left eye and 82 for the right. The measurement moves in steps of 4 degrees, so the
    // division is exact.
    const int column =
        static_cast<int>(bearing.longitude / 4) + kSide / 2 + (eye == Eye::kLeft ? 0 : kSide);
    const int row = kSide / 2 - static_cast<int>(bearing.latitude / 4);
    const PixelPosition source = clip.engine.TransformPoint(0, column, row).value();
    // TransformPoint counts from the centre of the first pixel, the lens model from the picture's
    // edge, hence the half.
    return clip_maker::Vec2{source.x + 0.5, source.y + 0.5};
  };
  EXPECT_LT(MeasureStereoError(clip.recipe, sourceOf).vertical, kLargestVerticalError);
}

}  // namespace
}  // namespace vyr::test
