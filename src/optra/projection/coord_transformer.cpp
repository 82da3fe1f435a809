/*
 * Prepares, for each eye, the constants that take a viewing direction to a source position, and
 * uses them to transform single pixels. SetParams must come first: it copies the record, derives
 * its geometry and asks the model for its traits. SetRotationAngles then rebuilds both eyes'
 * optics and can be called again when only angles change. Transform multiplies the model's column
 * and row factors into a direction and projects it with the optics of the eye that the column
 * belongs to.
 */
#include "optra/projection/coord_transformer.h"

#include <algorithm>

#include "optra/geometry/derive_geometry.h"
#include "optra/projection/fisheye_projection.h"
#include "optra/projection/scalar_lanes.h"

namespace vyr {
namespace {

constexpr double kPerCent = 100;
constexpr Fade kLensMaskFade = {.inner = 0.908, .outer = 0.93};

// The fields of the record that exist once for each eye.
struct EyeFields {
  // The matrices are references into the record, so this must not outlive it.
  const Matrix3x3& rotation;
  const Matrix3x3& maskRotation;
  double axisX;  // Nanometres from the sensor's centre; y is up.
  double axisY;
  double magnifyX;  // The record's "v" scales columns, and its "h" rows.
  double magnifyY;
};

EyeFields FieldsOf(const OPTRA_T& r, EEye eye) {
  if (eye == EEye::kLeft) {
    return {r.left_eye_rotation,
            r.left_mask_rotation,
            r.left_img_c_center_X + r.left_eye_x0 + r.m_left_eye_x0,
            r.left_img_c_center_Y + r.left_eye_y0 + r.m_left_eye_y0,
            r.left_eye_magnify_v,
            r.left_eye_magnify_h};
  }
  return {r.right_eye_rotation,
          r.right_mask_rotation,
          r.right_img_c_center_X + r.right_eye_x0 + r.m_right_eye_x0,
          r.right_img_c_center_Y + r.right_eye_y0 + r.m_right_eye_y0,
          r.right_eye_magnify_v,
          r.right_eye_magnify_h};
}

Fade ShadeOf(const OPTRA_T& r, double margin) {
  if (r.shade_mask == 1) return {r.shade_inner_rad + margin, r.shade_outer_rad + margin};
  const double limit = (r.fov_rad + margin) * 0.5;
  return {limit, limit};
}

}  // namespace

void KroOptraCoordTransformer::SetParams(const OPTRA_T& record) {
  m_record = record;
  DeriveOptraGeometry(m_record);
  // Asked for after the geometry, so that a model can base its traits on Record(), and before the
  // optics, which use them.
  m_traits = GetTraits();
  // Clears any additional and mask angles that came with the record, and builds the optics.
  SetRotationAngles({}, {});
}

// The angles replace the earlier ones; they do not add up.
void KroOptraCoordTransformer::SetRotationAngles(const PanTiltRoll<double>& additional,
                                                 const PanTiltRoll<double>& mask) {
  m_record.is_lambda = additional.pan;
  m_record.is_psi = additional.tilt;
  m_record.is_roll = additional.roll;
  m_record.mask_pan = mask.pan;
  m_record.mask_tilt = mask.tilt;
  m_record.mask_roll = mask.roll;
  // MakeOptics reads the composed matrices, so this has to come first.
  ComposeRotations(m_record);
  // The order must match EEye, whose value OpticsOf uses as the index.
  m_optics = {MakeOptics(EEye::kLeft), MakeOptics(EEye::kRight)};
}

bool KroOptraCoordTransformer::Transform(SourcePoint& point, int column, int row) const {
  const Direction<double> across = ColumnFactor(column);
  const Direction<double> down = RowFactor(row);
  const auto projected = FisheyeProjection<ScalarLanes>::Project(
      OpticsOf(EyeOf(column)), {across.x * down.x, across.y * down.y, across.z * down.z});
  point = {projected.x, projected.y, projected.weight};
  return projected.inside;
}

EEye KroOptraCoordTransformer::EyeOf(int column) const {
  // Decided on the upright column: with a width of 100 and a centre of 50, column 10 of an
  // inverted camera becomes 89 and belongs to the right eye.
  const bool left = !m_traits.twoEyes || Upright(column, m_record.output_width) < m_record.center_x;
  return left ? EEye::kLeft : EEye::kRight;
}

Direction<double> KroOptraCoordTransformer::ColumnFactor(int column) const {
  // EyeOf does its own turning, so it gets the raw column; an upright one would be turned twice.
  return UprightColumnFactor(Upright(column, m_record.output_width), EyeOf(column));
}

Direction<double> KroOptraCoordTransformer::RowFactor(int row) const {
  return UprightRowFactor(Upright(row, m_record.output_height));
}

// The output of a camera that hangs upside down is turned by 180 degrees.
int KroOptraCoordTransformer::Upright(int position, int size) const {
  return m_record.level_sign < 0 ? size - 1 - position : position;
}

EyeOptics KroOptraCoordTransformer::MakeOptics(EEye eye) const {
  const OPTRA_T& r = m_record;
  const EyeFields fields = FieldsOf(r, eye);
  // Dividing nanometres by the pixel pitch gives pixels: a width of 36000000, an axis offset of
  // 100000 and a pitch of 5000 put the centre at 3620. The vertical offset is subtracted because
  // rows count downwards. The lens mask needs the consent of both the model and the record.
  EyeOptics optics = {
      .rotation = {},
      .maskRotation = {},
      .maskIsTurned = fields.rotation != fields.maskRotation,
      .viewLimit = r.view_limit_rad + m_traits.shadeMargin,
      .shade = ShadeOf(r, m_traits.shadeMargin),
      .lensMask = m_traits.lensMask && r.lens_mask == 1 ? kLensMaskFade : Fade{},
      .field = m_traits.field,
      .distortion = {},
      .scaleX = fields.magnifyX / kUnitMagnification * r.radius_90,
      .scaleY = fields.magnifyY / kUnitMagnification * r.radius_90,
      .centreX = (r.AOV_input_width * 0.5 + fields.axisX) / r.pixel_pitch,
      .centreY = (r.AOV_input_height * 0.5 - fields.axisY) / r.pixel_pitch,
      .sourceWidth = static_cast<double>(r.PIX_input_width),
      .sourceHeight = static_cast<double>(r.PIX_input_height),
  };
  std::ranges::copy(fields.rotation, optics.rotation);
  std::ranges::copy(fields.maskRotation, optics.maskRotation);
  // Coefficients are stored in per cent, so 5 becomes 0.05; their order is that of
  // kDistortionFields.
  std::ranges::transform(kDistortionFields, optics.distortion,
                         [&r](auto field) { return r.*field / kPerCent; });
  return optics;
}

}  // namespace vyr
