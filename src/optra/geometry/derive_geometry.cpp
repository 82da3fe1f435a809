/*
 * Turns the stored values of a calibration record into pixel lengths, radians and rotation
 * matrices. The order in DeriveOptraGeometry matters: the manual rotation needs the sign found by
 * the levelling, and ComposeRotations multiplies the factors made before it. When only the
 * additional or mask angles change, ComposeRotations is enough by itself.
 */
#include "optra/geometry/derive_geometry.h"

#include <cmath>

#include "optra/geometry/matrix3.h"
#include "optra/geometry/projection_id.h"

namespace vyr {
namespace {

constexpr double kMilli = 1000;  // Angles are stored in 1/1000 degree...
constexpr double kDeci = 10;     // ...but the camera's own in 1/10 degree.

constexpr double kShadeDegrees = 4;       // How much of the angle of view a soft edge takes.
constexpr double kViewMarginDegrees = 8;  // How far beyond it the lens model is trusted.

// From this upward component of gravity on (ten degrees), the camera hangs upside down.
constexpr double kUpsideDownGravity = 0.173;

double HalfAngle(double degrees) { return Radians(degrees * 0.5); }

// Only kSinglePerspective gives one eye the whole width. For an output of 3840 x 1920 in another
// mode the eye is 1920 wide, so the radius is 960, or about 1357.6, half the eye's diagonal, when
// circle_or_square is set.
double OutputRadius(const OPTRA_T& r) {
  const bool oneEye = EProjection{r.tf_mode} == EProjection::kSinglePerspective;
  const int eyeWidth = oneEye ? r.output_width : r.output_width / 2;
  const int halfWidth = eyeWidth / 2;
  return r.circle_or_square ? std::hypot(r.output_height, eyeWidth) * 0.5 : halfWidth;
}

void DeriveLengths(OPTRA_T& r) {
  // Pixel centres lie at whole coordinates, hence the half pixel taken off: a width of 3840 gives
  // 959.5, 1919.5 and 2879.5.
  r.left_center_x = r.output_width * 0.25 - 0.5;
  r.center_x = r.output_width * 0.5 - 0.5;
  r.right_center_x = r.output_width * 0.75 - 0.5;
  r.left_center_y = r.right_center_y = r.output_height * 0.5 - 0.5;
  r.output_radius = OutputRadius(r);
  r.screen_half_diagonal = std::hypot(r.screen_size_X / 2, r.screen_size_Y / 2);
  r.pixel_pitch = r.AOV_input_width / r.PIX_input_width;
  // Needs the pixel pitch from the line before. With a circle of 20 across 180 degrees and a pitch
  // of 0.01, 90 degrees span 10, which is 1000 pixels.
  r.radius_90 = r.img_c_diameter * 90 / (r.FOV / kMilli) / r.pixel_pitch;
  // The circle centres are measured from the middle of the input, so half its width is added
  // before the change to pixels. Centres at -5 and 5 cancel out and leave the middle of the
  // picture.
  r.circles_mid_x =
      ((r.left_img_c_center_X + r.right_img_c_center_X) * 0.5 + r.AOV_input_width * 0.5) /
      r.pixel_pitch;
}

void DeriveAngles(OPTRA_T& r) {
  const double view = r.FOV / kMilli;
  // A view of 190 degrees with a shrink of 10 leaves 180 for the mask. Its soft edge then runs
  // from 88 to 90 degrees off the axis, and the view limit is 99.
  const double masked = view - r.mask_shrink_angle / kMilli;
  const double projected = r.projection_FOV / kMilli;
  r.pi_over_100 = std::numbers::pi / 100;
  r.fov_rad = Radians(view);
  r.shade_inner_rad = HalfAngle(masked - kShadeDegrees);
  r.shade_outer_rad = HalfAngle(masked);
  r.view_limit_rad = HalfAngle(view + kViewMarginDegrees);
  r.projection_inner_rad = HalfAngle(projected - kShadeDegrees);
  r.projection_half_rad = HalfAngle(projected);
  // A projection of 90 degrees has scale 1; a narrower one has a larger scale.
  r.projection_scale = 1 / std::tan(r.projection_half_rad);
}

// The shortest rotation that takes the picture's "down" to gravity as the camera measured it.
void DeriveLevelling(OPTRA_T& r) {
  const double tanRoll = std::tan(Radians(r.m_camera_roll / kDeci));
  const double tanTilt = std::tan(Radians(r.m_camera_psi / kDeci));
  const double length = std::sqrt((tanRoll * tanRoll + 1) * (tanTilt * tanTilt + 1));
  const double roll = r.camera_roll / kDeci;
  // A tangent repeats every 180 degrees, so the stored roll decides which way up the camera is.
  // Dividing by the length makes (sideways, up, forward) a unit vector; a level, upright camera
  // gives (0, -1, 0).
  const double up = (roll <= 90 || roll > 270 ? -1 : 1) / length;
  const double sideways = tanRoll * up;
  const double forward = tanTilt / std::sqrt(tanTilt * tanTilt + 1);
  // Turning the target round for a hanging camera also keeps k away from zero, where the divisions
  // below would fail: k stays above 0.82 with either sign.
  r.level_sign = up >= kUpsideDownGravity ? -1 : 1;

  // The quaternion (x, 0, z, w) of that rotation.
  const double k = 1 - r.level_sign * up;
  // For a level camera k is 2, so x and z are 0, w is 1 and the matrix is the identity, both
  // upright and upside down.
  const double x = -r.level_sign * forward / std::sqrt(2 * k);
  const double z = r.level_sign * sideways / std::sqrt(2 * k);
  const double w = std::sqrt(k / 2);
  // clang-format off
  r.level_matrix = {x * x - z * z + w * w, -2 * z * w,             2 * x * z,
                    2 * z * w,             -x * x - z * z + w * w, -2 * x * w,
                    2 * x * z,             2 * x * w,              z * z - x * x + w * w};
  // clang-format on
}

Matrix3x3 StoredRotation(double roll, double tilt, double pan) {
  return MakeRotationMatrix(roll / kMilli, tilt / kMilli, pan / kMilli);
}

}  // namespace

void DeriveOptraGeometry(OPTRA_T& r) {
  DeriveLengths(r);
  DeriveAngles(r);
  DeriveLevelling(r);
  // On a camera that hangs upside down, the manual tilt and pan change sign but the roll does not.
  r.manual_matrix =
      MakeManualRotationMatrix(r.m_left_eye_roll / kMilli, r.level_sign * r.m_left_eye_psi / kMilli,
                               r.level_sign * r.m_left_eye_lambda / kMilli);
  r.left_eye_matrix = StoredRotation(r.left_eye_roll, r.left_eye_psi, r.left_eye_lambda);
  r.right_eye_matrix = StoredRotation(r.right_eye_roll, r.right_eye_psi, r.right_eye_lambda);
  ComposeRotations(r);
}

void ComposeRotations(OPTRA_T& r) {
  // Matrix products depend on their order: eye, levelling, manual rotation, then the last factor
  // on the right.
  const auto compose = [&r](const Matrix3x3& eye, const Matrix3x3& last) {
    const Matrix3x3 levelled = MultiplyMatrix3x3(eye, r.level_matrix);
    return MultiplyMatrix3x3(MultiplyMatrix3x3(levelled, r.manual_matrix), last);
  };
  const Matrix3x3 additional = StoredRotation(r.is_roll, r.is_psi, r.is_lambda);
  const Matrix3x3 mask = StoredRotation(r.mask_roll, r.mask_tilt, r.mask_pan);
  r.left_eye_rotation = compose(r.left_eye_matrix, additional);
  r.right_eye_rotation = compose(r.right_eye_matrix, additional);
  // The mask angles take the place of the additional ones, so turning the picture by is_* leaves
  // the mask where it was.
  r.left_mask_rotation = compose(r.left_eye_matrix, mask);
  r.right_mask_rotation = compose(r.right_eye_matrix, mask);
}

}  // namespace vyr
