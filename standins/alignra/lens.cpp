/*
 * Converts between pixels and viewing directions for one eye. The constructor condenses the record
 * into a centre, a scale, a rotation and a distortion curve. Project turns a direction into the
 * eye's own frame, distorts its angle off axis and lays it out from the centre. Unproject takes
 * these steps backwards and solves for the angle numerically.
 */
#include "standins/alignra/lens.h"

#include <Eigen/Geometry>
#include <cmath>

namespace vyr::alignra {

const EyeFields kLeftEye = {
    &OPTRA_T::left_img_c_center_X, &OPTRA_T::left_img_c_center_Y, &OPTRA_T::left_eye_x0,
    &OPTRA_T::left_eye_y0,         &OPTRA_T::left_eye_lambda,     &OPTRA_T::left_eye_psi,
    &OPTRA_T::left_eye_roll,       &OPTRA_T::left_eye_magnify_v,  &OPTRA_T::left_eye_magnify_h,
};
const EyeFields kRightEye = {
    &OPTRA_T::right_img_c_center_X, &OPTRA_T::right_img_c_center_Y, &OPTRA_T::right_eye_x0,
    &OPTRA_T::right_eye_y0,         &OPTRA_T::right_eye_lambda,     &OPTRA_T::right_eye_psi,
    &OPTRA_T::right_eye_roll,       &OPTRA_T::right_eye_magnify_v,  &OPTRA_T::right_eye_magnify_h,
};

double FocalLength(const OPTRA_T& calibration) {
  // A diameter of 18 million nanometres over 180 degrees gives about 5.73 million per radian.
  return calibration.img_c_diameter / Radians(calibration.FOV / kMillidegreesPerDegree);
}

Lens::Lens(const OPTRA_T& c, const EyeFields& eye) {
  const double pitch = c.AOV_input_width / c.PIX_input_width;
  // Rows count downwards, so the vertical offsets are subtracted here and the y scale below is
  // negative.
  m_centre = Point(c.AOV_input_width / 2 + c.*eye.centreX + c.*eye.x0,
                   c.AOV_input_height / 2 - c.*eye.centreY - c.*eye.y0) /
             pitch;
  m_scale =
      Point(c.*eye.magnifyX, -(c.*eye.magnifyY)) * (FocalLength(c) / pitch / kUnitMagnification);
  const auto turn = [&c](double OPTRA_T::*angle, const Direction& axis) {
    return Eigen::AngleAxisd(Radians(c.*angle / kMillidegreesPerDegree), axis);
  };
  // Acts on a direction from right to left: pan, then tilt, then roll.
  m_rotation = turn(eye.roll, Direction::UnitZ()) * turn(eye.tilt, Direction::UnitX()) *
               turn(eye.pan, Direction::UnitY());
  for (size_t i = 0; i < m_distortion.size(); ++i) m_distortion[i] = c.*kDistortionFields[i] / 100;
}

double Lens::Distort(double offAxis) const {
  const double share = offAxis / Radians(90);
  double stretch = 0;
  // Horner's scheme from the highest power down; there is no constant term. If the first
  // coefficient is 0.02 and the others are 0, then 45 degrees has a share of 0.5 and a stretch of
  // 0.01, and becomes 45.45.
  for (size_t i = m_distortion.size(); i-- > 0;) stretch = (stretch + m_distortion[i]) * share;
  return offAxis * (1 + stretch);
}

Point Lens::Project(const Direction& direction) const {
  const Direction seen = m_rotation * direction;
  const double offAxis = std::atan2(seen.head<2>().norm(), -seen.z());
  // On the axis Eigen normalises the zero vector to zero, so the result is the centre.
  return m_centre + Distort(offAxis) * seen.head<2>().normalized().cwiseProduct(m_scale);
}

Direction Lens::Unproject(const Point& point) const {
  const Eigen::Vector2d offset = (point - m_centre).cwiseQuotient(m_scale);
  const double distorted = offset.norm();

  // Newton's method; a lens is so nearly straight that three steps leave nothing.
  constexpr double kNudge = 1e-6;
  double offAxis = distorted;
  for (int step = 0; step < 3; ++step) {
    const double here = Distort(offAxis);
    offAxis += (distorted - here) * kNudge / (Distort(offAxis + kNudge) - here);
  }
  const Eigen::Vector2d across = offset.normalized() * std::sin(offAxis);
  return m_rotation.transpose() * Direction(across.x(), across.y(), -std::cos(offAxis));
}

}  // namespace vyr::alignra
