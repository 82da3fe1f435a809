#pragma once

#include <array>

#include "tools/clip_maker/lens.h"

namespace vyr::clip_maker {

// The camera as it really stands in the scene: its pose, and the true place and lens of each eye.
// This is the truth that tests measure against. A single lens is the left eye, at the origin.
class Rig {
 public:
  explicit Rig(const Recipe& recipe);

  const FisheyeLens& Lens(Eye eye) const { return m_lenses[static_cast<size_t>(eye)]; }
  Vec3 Position(Eye eye) const;

  // The eye whose half of the picture holds a point.
  Eye EyeAt(Vec2 picturePoint) const;

  // What an eye sees in a direction of the camera body.
  Ray RayAlong(Eye eye, Vec3 bodyDirection) const {
    return {Position(eye), m_pose.Apply(bodyDirection)};
  }

  // Where a point of the scene appears in the recorded picture.
  Vec2 PicturePoint(Eye eye, Vec3 scenePoint) const;

  // Where it belongs in that eye's equirectangular picture: as the camera stood, or made level.
  Bearing BodyBearing(Eye eye, Vec3 scenePoint) const;
  Bearing LevelBearing(Eye eye, Vec3 scenePoint) const;

 private:
  Rig(const Recipe& recipe, const OPTRA_T& calibration);

  std::array<FisheyeLens, 2> m_lenses;
  Rotation m_pose;  // From the body to the scene.
  double m_baseline;
  bool m_singleLens;
};

}  // namespace vyr::clip_maker
