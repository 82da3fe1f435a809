#include "tools/clip_maker/rig.h"

namespace vyr::clip_maker {
namespace {

// A level sensor tells only where "up" is. Of all the poses that agree with it this is the one
// that the shortest turn makes level, so that a levelled clip shows what a level camera shows.
// A camera rolled 10 degrees past its side counts as upside down, and is first turned over.
Rotation Pose(double tiltDegrees, double rollDegrees) {
  constexpr Vec3 kUp = {0, 1, 0};
  constexpr Vec3 kBack = {0, 0, 1};
  const Rotation tilted = Rotation::About({1, 0, 0}, Radians(tiltDegrees));
  const Vec3 sensed = (tilted * Rotation::About(kBack, Radians(rollDegrees))).Undo(kUp);
  const Rotation turnOver = Rotation::About(kBack, sensed.y < -std::sin(Radians(10)) ? kPi : 0);
  const Vec3 up = turnOver.Apply(sensed);
  const Vec3 axis = Cross(up, kUp);
  const double sine = Length(axis);
  return sine > 0 ? Rotation::About(Normalised(axis), std::atan2(sine, up.y)) * turnOver : turnOver;
}

}  // namespace

Rig::Rig(const Recipe& recipe) : Rig(recipe, TrueCalibration(recipe)) {}

Rig::Rig(const Recipe& recipe, const OPTRA_T& calibration)
    : m_lenses{FisheyeLens(calibration, Eye::kLeft), FisheyeLens(calibration, Eye::kRight)},
      m_pose(Pose(recipe.tilt, recipe.roll)),
      m_baseline(calibration.baseline),
      m_singleLens(recipe.IsSingleLens()) {}

Vec3 Rig::Position(Eye eye) const {
  return m_pose.x * (eye == Eye::kLeft ? -m_baseline / 2 : m_baseline / 2);
}

// The optics cross over: the left eye's circle lies in the right half of the picture.
Eye Rig::EyeAt(Vec2 picturePoint) const {
  const double middle = (Lens(Eye::kLeft).Centre().x + Lens(Eye::kRight).Centre().x) / 2;
  return m_singleLens || picturePoint.x >= middle ? Eye::kLeft : Eye::kRight;
}

Vec2 Rig::PicturePoint(Eye eye, Vec3 scenePoint) const {
  return Lens(eye).Project(m_pose.Undo(scenePoint - Position(eye)));
}

Bearing Rig::BodyBearing(Eye eye, Vec3 scenePoint) const {
  return BearingOf(m_pose.Undo(scenePoint - Position(eye)));
}

Bearing Rig::LevelBearing(Eye eye, Vec3 scenePoint) const {
  return BearingOf(scenePoint - Position(eye));
}

}  // namespace vyr::clip_maker
