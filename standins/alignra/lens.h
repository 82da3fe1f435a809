#pragma once

#include <Eigen/Core>
#include <array>
#include <numbers>

#include "clipinfo/optra_record.h"

namespace vyr::alignra {

// A place in a picture, in which pixel p covers [p, p + 1).
using Point = Eigen::Vector2d;

// A unit vector: x runs from the left eye to the right one, y is up, and the camera looks along -z.
using Direction = Eigen::Vector3d;

constexpr double Radians(double degrees) { return degrees * std::numbers::pi / 180; }
constexpr double Degrees(double radians) { return radians * 180 / std::numbers::pi; }

// A calibration holds its angles in millidegrees.
inline constexpr double kMillidegreesPerDegree = 1000;

// The fields of a calibration that belong to one eye.
struct EyeFields {
  double OPTRA_T::*centreX, OPTRA_T::*centreY, OPTRA_T::*x0, OPTRA_T::*y0;
  double OPTRA_T::*pan, OPTRA_T::*tilt, OPTRA_T::*roll;
  double OPTRA_T::*magnifyX, OPTRA_T::*magnifyY;
};
extern const EyeFields kLeftEye;
extern const EyeFields kRightEye;

// How far a point on the sensor moves per radian near the centre, in nanometres.
double FocalLength(const OPTRA_T& calibration);

// One eye's image circle.
class Lens {
 public:
  Lens(const OPTRA_T& calibration, const EyeFields& eye);

  Point Project(const Direction& direction) const;
  Direction Unproject(const Point& point) const;

  const Point& Centre() const { return m_centre; }
  double PixelsPerRadian() const { return m_scale.x(); }

  // How far from the centre a direction that many radians off axis lands, in pixels.
  double RadiusAt(double offAxis) const { return Distort(offAxis) * m_scale.x(); }

 private:
  double Distort(double offAxis) const;

  Point m_centre;
  Eigen::Vector2d m_scale;  // Pixels per radian; rows count downwards.
  Eigen::Matrix3d m_rotation;
  std::array<double, 6> m_distortion;
};

struct LensPair {
  explicit LensPair(const OPTRA_T& calibration)
      : left(calibration, kLeftEye), right(calibration, kRightEye) {}

  Lens left;
  Lens right;
};

}  // namespace vyr::alignra
