/*
 * Works out where one output pixel comes from in the source picture and how much it weighs.
 * TextbookProjection picks the eye, ViewOf turns the pixel into a viewing direction, Turn rotates
 * that into the lens's frame, and OnSensor carries the angle off the axis through the distortion
 * to source pixels. Directions look along -z, with x to the right and y up. The weight is the
 * smallest of the view's own edge, the shade and the lens mask.
 */
#include "tests/optra/textbook_projection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "optra/geometry/projection_id.h"

namespace vyr::test {
namespace {

using enum EProjection;
using std::numbers::pi;
using Vector = std::array<double, 3>;

struct View {
  Vector direction;
  double weight = 1;  // By the edge of the output's own field.
};

// Rounding can push a cosine just past 1, where acos would return NaN.
double Acos(double cosine) { return std::acos(std::clamp(cosine, -1.0, 1.0)); }
double OffAxis(const Vector& v) { return Acos(-v[2] / std::hypot(v[0], v[1], v[2])); }

Vector Turn(const Matrix3x3& m, const Vector& v) {
  Vector turned{};
  for (int i = 0; i < 9; ++i) turned[i / 3] += m[i] * v[i % 3];
  return turned;
}

View Sphere(double lon, double lat) {
  return {{std::sin(lon) * std::cos(lat), std::sin(lat), -std::cos(lon) * std::cos(lat)}};
}

View Screen(const OPTRA_T& r, double lon, double lat, double parallax) {
  const double x = std::tan(lon) * r.screen_dist + parallax;
  const double y = std::abs(r.screen_dist / std::cos(lon)) * std::tan(lat);
  const double share = std::hypot(x, y) / r.screen_half_diagonal;
  // projection_FOV is the full angle in thousandths of a degree: 100'000 gives 50 degrees, whose
  // tangent is reached at the half diagonal.
  const double scale = std::tan(r.projection_FOV / 2000 * pi / 180) / r.screen_half_diagonal;
  // The shade fades over the outer 6 percent, so a share of 0.97 weighs about 0.5.
  const double weight = share > 1 ? 0 : r.shade_mask && share > 0.94 ? (1 - share) / 0.06 : 1;
  return {{x * scale, y * scale, -1}, weight};
}

View Perspective(const OPTRA_T& r, double right, double up) {
  const double angle = std::atan(std::hypot(right, up) / r.output_radius / r.projection_scale);
  const double azimuth = std::atan2(up, right);
  // Runs from 0 at the inner angle to 1 at the half angle. A non-zero circle_or_square switches
  // the fading off, so the corners stay filled.
  const double fading =
      (angle - r.projection_inner_rad) / (r.projection_half_rad - r.projection_inner_rad);
  const double shaded = r.circle_or_square ? 1 : std::clamp(1 - fading, 0.0, 1.0);
  return {{std::cos(azimuth) * std::tan(angle), std::sin(azimuth) * std::tan(angle), -1},
          r.shade_mask ? shaded : angle <= r.projection_half_rad};
}

View ViewOf(const OPTRA_T& r, bool left, int column, int row) {
  const double width = r.output_width, height = r.output_height;
  const double right = column + 0.5 - width * (left ? 0.25 : 0.75);
  const double up = height / 2 - row - 0.5;
  // Each eye has half the width, spanning 180 degrees: at a width of 60, column 0 lies 14.5 left
  // of its centre, at -87 degrees.
  const double lon = right / width * 2 * pi, lat = up / height * pi;
  switch (EProjection{r.tf_mode}) {
    case kDualEquirect:
      return Sphere(lon, lat);
    case kSingleEquirect:
      return Sphere((column + 0.5 - width / 2) / width * pi, lat);
    case kScreenLensEquirect:
      return Screen(r, lon, lat, left ? r.offset_parallax : -r.offset_parallax);
    case kSinglePerspective:
      // Only the direction is taken, so this view keeps weight 1 out to its corners.
      return {Perspective(r, column - width / 2, height / 2 - row).direction};
    default:
      return Perspective(r, right, up);
  }
}

double ShadeWeight(const OPTRA_T& r, double mu, double margin) {
  if (!r.shade_mask) return mu <= (r.fov_rad + margin) / 2;
  const double fading = (mu - r.shade_inner_rad - margin) / (r.shade_outer_rad - r.shade_inner_rad);
  return std::clamp(1 - fading, 0.0, 1.0);
}

SourcePoint OnSensor(const OPTRA_T& r, bool left, double x, double y) {
  // The coefficients are percentages on rising powers of the radius: a first one of 2 adds 1
  // percent at radius 0.5.
  double factor = 1;
  for (int i = 0; i < 6; ++i)
    factor += r.*kDistortionFields[i] * std::pow(std::hypot(x, y), i + 1) / 100;
  const double radius = factor * r.radius_90 / kUnitMagnification;
  const double axisX = left ? r.left_img_c_center_X + r.left_eye_x0 + r.m_left_eye_x0
                            : r.right_img_c_center_X + r.right_eye_x0 + r.m_right_eye_x0;
  const double axisY = left ? r.left_img_c_center_Y + r.left_eye_y0 + r.m_left_eye_y0
                            : r.right_img_c_center_Y + r.right_eye_y0 + r.m_right_eye_y0;
  return {(r.AOV_input_width / 2 + axisX) / r.pixel_pitch +
              x * radius * (left ? r.left_eye_magnify_v : r.right_eye_magnify_v),
          (r.AOV_input_height / 2 - axisY) / r.pixel_pitch -
              y * radius * (left ? r.left_eye_magnify_h : r.right_eye_magnify_h)};
}

}  // namespace

SourcePoint TextbookProjection(const OPTRA_T& r, int column, int row) {
  // A negative sign turns the picture by half a turn. This comes before the choice of eye because
  // it also swaps the halves.
  if (r.level_sign < 0) {
    column = r.output_width - 1 - column;
    row = r.output_height - 1 - row;
  }
  const EProjection model{r.tf_mode};
  const bool oneEye = model == kSingleEquirect || model == kSinglePerspective;
  // The middle column of an odd width goes to the right eye: for column 35 of 71, 70 < 70 fails.
  const bool left = oneEye || 2 * column < r.output_width - 1;
  const View view = ViewOf(r, left, column, row);

  const double margin = model == kScreenLensPerspective ? pi / 100 : 0;
  const Vector ray = Turn(left ? r.left_eye_rotation : r.right_eye_rotation, view.direction);
  const double mu =
      OffAxis(Turn(left ? r.left_mask_rotation : r.right_mask_rotation, view.direction));
  const double theta = std::min(OffAxis(ray), r.view_limit_rad + margin);
  const double phi = std::atan2(ray[1], ray[0]);
  const double x = std::cos(phi) * 2 * theta / pi;

  SourcePoint point = OnSensor(r, left, x, std::sin(phi) * 2 * theta / pi);
  const bool inside =
      point.x >= 0 && point.x < r.PIX_input_width && point.y >= 0 && point.y < r.PIX_input_height;
  const bool lensMasked = r.lens_mask && !oneEye && model != kScreenLensEquirect;
  // x is in units of 90 degrees. The mask is full up to 0.908 and gone at 0.93, so 0.919 weighs
  // half.
  const double lensMask = lensMasked ? std::clamp((0.93 - std::abs(x)) / 0.022, 0.0, 1.0) : 1;
  // theta equals the angle exactly unless the limit cut it, so a ray beyond the limit is given no
  // weight here.
  if (inside && OffAxis(ray) == theta) {
    point.weight = std::min({view.weight, ShadeWeight(r, mu, margin), lensMask});
  }
  return point;
}

}  // namespace vyr::test
