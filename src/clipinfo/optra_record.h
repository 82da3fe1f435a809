#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace vyr {

// A 3x3 matrix stored row by row.
using Matrix3x3 = std::array<double, 9>;

// The version of the parameter format that the built-in calibrations carry.
inline constexpr char kOptraFormatVersion[] = "2.31";

// The value of a magnification field that stands for 1.0.
inline constexpr double kUnitMagnification = 16384;

// Plausible calibrations keep each optical-axis offset (nanometres) and each eye angle
// (1/1000 degree) within plus or minus these limits, the limits included.
inline constexpr int32_t kMaxEyeOffset = 1'000'000;
inline constexpr int32_t kMaxEyeAngle = 5'000;

// How a clip's source picture maps onto the output. A plain record, copied whole by value;
// `OPTRA_T{}` is the empty, all-zero record. The stored fields are named after their keys in the
// [OPTRA] parameter text; the derived ones are valid only after DeriveOptraGeometry.
//
// Units unless noted: angles in 1/1000 degree, lengths on the sensor in nanometres, picture sizes
// in pixels. "lambda" is pan and "psi" is tilt.
struct OPTRA_T {
  int32_t PIX_input_width;
  int32_t PIX_input_height;
  int32_t output_width;
  int32_t output_height;
  double alpha;             // only carried along
  double beta;              // only carried along
  int32_t hard_compatible;  // only carried along

  // The sensor area that the source picture covers.
  double AOV_input_width;
  double AOV_input_height;

  // The image circles, from the sensor's centre with y pointing up.
  double left_img_c_center_X;
  double left_img_c_center_Y;
  double right_img_c_center_X;
  double right_img_c_center_Y;
  double img_c_diameter;
  double FOV;  // the lens's angle of view

  double left_eye_lambda;
  double right_eye_lambda;
  double left_eye_psi;
  double right_eye_psi;
  double left_eye_roll;
  double right_eye_roll;

  // Only carried along.
  double left_eye_shift_x;
  double left_eye_shift_y;
  double right_eye_shift_x;
  double right_eye_shift_y;

  // In units of 1 / kUnitMagnification.
  double left_eye_magnify_v;
  double right_eye_magnify_v;
  double left_eye_magnify_h;
  double right_eye_magnify_h;

  // At r = off-axis angle / 90 degrees the image radius is scaled by
  // 1 + (c1 r + c2 r^2 + ... + c6 r^6) / 100.
  double distortion_coeff1;
  double distortion_coeff2;
  double distortion_coeff3;
  double distortion_coeff4;
  double distortion_coeff5;
  double distortion_coeff6;

  // Offsets of the optical axes.
  double left_eye_x0;
  double left_eye_y0;
  double right_eye_x0;
  double right_eye_y0;

  // The camera's attitude as measured at recording, in 1/10 degree.
  double camera_psi;
  double camera_roll;

  // Manual corrections.
  double m_left_eye_x0;
  double m_left_eye_y0;
  double m_right_eye_x0;
  double m_right_eye_y0;
  double m_left_eye_lambda;
  double m_left_eye_psi;
  double m_left_eye_roll;
  double m_right_eye_lambda;
  double m_right_eye_psi;
  double m_right_eye_roll;

  // An additional rotation applied after the manual one.
  double is_lambda;
  double is_psi;
  double is_roll;

  const char* format_version;  // not owned; null in a record that has no version
  double baseline;             // distance between the lenses, in metres

  // Derived: centres of the output and of its halves, in output pixels.
  double left_center_x;
  double left_center_y;
  double right_center_x;
  double right_center_y;
  double center_x;

  // Derived: the source geometry.
  double pixel_pitch;    // nanometres per source pixel
  double radius_90;      // source pixels from a circle's centre to 90 degrees off axis
  double circles_mid_x;  // source column halfway between the circles

  // Derived: angular limits, in radians.
  double fov_rad;
  double shade_inner_rad;
  double shade_outer_rad;
  double view_limit_rad;
  double projection_inner_rad;
  double projection_half_rad;

  int32_t lens_mask;   // 1 on, 0 off
  int32_t shade_mask;  // 1 on, 0 off
  double mask_pan;
  double mask_tilt;
  double mask_roll;
  double mask_shrink_angle;

  // Derived: eye x level x manual x additional.
  Matrix3x3 left_eye_rotation;
  Matrix3x3 right_eye_rotation;
  double level_sign;  // derived: -1 when the camera was upside down, else +1

  // The output projection.
  int32_t tf_mode;  // the projection model, 0 to 5
  double projection_FOV;
  double projection_lambda;
  double projection_psi;
  double projection_roll;
  int32_t circle_or_square;  // 1: the output radius is half the output's diagonal

  // The virtual screen of the flat-screen projection; the four share one unit of length.
  double offset_parallax;
  double screen_dist;
  double screen_size_X;
  double screen_size_Y;
  double screen_half_diagonal;  // derived

  // Derived: eye x level x manual x mask.
  Matrix3x3 left_mask_rotation;
  Matrix3x3 right_mask_rotation;

  // The tilt and roll that levelling takes out, in 1/10 degree.
  double m_camera_psi;
  double m_camera_roll;

  // Derived.
  double output_radius;  // output pixels
  double projection_scale;
  double pi_over_100;

  // Derived: the factors of the rotations above.
  Matrix3x3 manual_matrix;
  Matrix3x3 left_eye_matrix;
  Matrix3x3 right_eye_matrix;
  Matrix3x3 level_matrix;

  std::array<std::byte, 272> reserved;
};

// The record crosses into the GPU library, which relies on its size.
static_assert(offsetof(OPTRA_T, reserved) == 1296);
static_assert(sizeof(OPTRA_T) == 1568);
static_assert(std::is_trivial_v<OPTRA_T> && std::is_standard_layout_v<OPTRA_T>);

// The distortion coefficients, in ascending order of their powers.
inline constexpr std::array<double OPTRA_T::*, 6> kDistortionFields = {
    &OPTRA_T::distortion_coeff1, &OPTRA_T::distortion_coeff2, &OPTRA_T::distortion_coeff3,
    &OPTRA_T::distortion_coeff4, &OPTRA_T::distortion_coeff5, &OPTRA_T::distortion_coeff6,
};

}  // namespace vyr
