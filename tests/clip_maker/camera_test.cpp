#include "tools/clip_maker/camera.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vyr::clip_maker {
namespace {

TEST(Camera, RedrawingWhatMovedGivesTheSamePictureAsDrawingAll) {
  const Recipe recipe = ParseRecipe("--size 384x192 --tilt -20 --roll 30");
  Camera camera(recipe);
  const std::vector<uint8_t> first = camera.ShootRgb24(0);
  for (const int frame : {31, 32, 1299}) camera.ShootRgb24(frame);
  const std::vector<uint8_t> later = camera.ShootRgb24(90);
  EXPECT_TRUE(later == Camera(recipe).ShootRgb24(90));
  EXPECT_TRUE(later != first);
}

TEST(Camera, NoiseHasItsDeviationAndChangesWithTheFrame) {
  Camera noisy(ParseRecipe("--size 128x64 --noise 5"));
  // Frames 0 and 480000 differ in nothing else: the slate and the ball have come round.
  const std::vector<uint8_t> one = noisy.ShootRgb24(0);
  const std::vector<uint8_t> other = noisy.ShootRgb24(480000);
  double squares = 0;
  int samples = 0;
  for (size_t i = 0; i < one.size(); ++i) {
    if (one[i] < 40 || one[i] > 215) continue;  // Where it may be clipped.
    squares += std::pow(one[i] - other[i], 2);
    ++samples;
  }
  EXPECT_NEAR(std::sqrt(squares / samples / 2), 5, 0.3);
}

}  // namespace
}  // namespace vyr::clip_maker
