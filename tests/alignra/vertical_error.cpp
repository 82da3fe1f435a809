/*
 * Measures how far the two eyes disagree, by following bearings from the output back to the
 * recorded picture and out through the true lenses.
 */
#include "tests/alignra/vertical_error.h"

namespace vyr::test {

using namespace clip_maker;

StereoError MeasureStereoError(const Recipe& truth, const SourceOf& sourceOf) {
  const Rig rig(truth);
  // The view is narrowed by 5 degrees to keep away from the rim of the lens.
  const double seen = std::cos(rig.Lens(Eye::kLeft).HalfAngleOfView() - Radians(5));
  double vertical = 0;
  double horizontal = 0;
  int points = 0;
  for (double latitude = -60; latitude <= 60; latitude += 4) {
    for (double longitude = -60; longitude <= 60; longitude += 4) {
      // The lens looks along -z, so -z is the cosine of the angle from its axis, and a smaller
      // cosine lies further out.
      if (-DirectionOf({longitude, latitude}).z < seen) continue;
      const auto shown = [&](Eye eye) {
        return BearingOf(rig.Lens(eye).Unproject(sourceOf(eye, {longitude, latitude})).direction);
      };
      const Bearing left = shown(Eye::kLeft);
      const Bearing right = shown(Eye::kRight);
      vertical += std::pow(left.latitude - right.latitude, 2);
      // Meridians converge: at latitude 60, 2 degrees of longitude span only 1.
      horizontal += std::pow((left.longitude - right.longitude) * std::cos(Radians(latitude)), 2);
      ++points;
    }
  }
  return {std::sqrt(vertical / points), std::sqrt(horizontal / points)};
}

StereoError MeasureStereoError(const Recipe& truth, const OPTRA_T& calibration) {
  const FisheyeLens left(calibration, Eye::kLeft);
  const FisheyeLens right(calibration, Eye::kRight);
  return MeasureStereoError(truth, [&](Eye eye, Bearing bearing) {
    return (eye == Eye::kLeft ? left : right).Project(DirectionOf(bearing));
  });
}

}  // namespace vyr::test
