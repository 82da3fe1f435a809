// The lens as the clip maker sees it. It shares no formula with the engine, so that each checks
// the other.
#pragma once

#include <array>
#include <vector>

#include "clipinfo/optra_record.h"
#include "tools/clip_maker/geometry.h"
#include "tools/clip_maker/recipe.h"

namespace vyr::clip_maker {

enum class Eye { kLeft, kRight };

// The calibration that a reader of the clip arrives at: the maker note's, else the default one.
OPTRA_T RecordedCalibration(const Recipe& recipe);

// The calibration that the pictures were really taken with: the recorded one plus the eye errors.
OPTRA_T TrueCalibration(const Recipe& recipe);

// One image circle. Directions are those of the camera body. Picture points are continuous: pixel
// p covers [p, p + 1).
class FisheyeLens {
 public:
  FisheyeLens(const OPTRA_T& calibration, Eye eye);

  Vec2 Project(Vec3 direction) const;

  struct Sight {
    Vec3 direction;  // Of length 1.
    double offAxis;  // Radians.
  };
  // The inverse of `Project`. Points far outside the circle answer the nearest point of its rim.
  Sight Unproject(Vec2 point) const;

  Vec2 Centre() const { return m_centre; }
  double HalfAngleOfView() const { return m_halfAngleOfView; }  // Radians.
  double PixelAngle() const { return kPi / 2 / m_scale.x; }     // Radians, at the centre.

 private:
  // How far from the centre an off-axis angle lands: 1 at 90 degrees on a lens without distortion.
  double RadiusAt(double offAxis) const;
  void TabulateSights();

  Vec2 m_centre;
  Vec2 m_scale;  // Pixels per unit of radius.
  Rotation m_rotation;
  std::array<double, 6> m_distortion;
  double m_halfAngleOfView;
  std::vector<Sight> m_sights;  // Along +x of the unrotated lens, at even steps of the radius.
  double m_stepsPerRadius = 0;
};

}  // namespace vyr::clip_maker
