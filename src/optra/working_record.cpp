/*
 * Turns a calibration record and the user's settings into the record for the projections. The
 * override goes in first, then picture sizes and mask flags, levelling, manual angles and
 * projection. Each helper changes the one record in place, working on a copy, so the record passed
 * in stays as read.
 */
#include "optra/working_record.h"

#include "optra/geometry/parallax_values.h"
#include "optra/projection/projection_models.h"

namespace vyr {
namespace {

// Angles of view of the output, in 1/1000 degree.
constexpr double kCompactEquirectFov = 180'000;
constexpr double kDualPerspectiveFov = 107'600;
constexpr double kSinglePerspectiveFov = 126'600;

constexpr int kMilliPerTenth = 100;

void ApplyLevelling(OPTRA_T& record, const OptraSettings& settings) {
  record.m_camera_psi = settings.tiltCorrection ? record.camera_psi : 0;
  record.m_camera_roll = settings.rollCorrection ? record.camera_roll : 0;
  // With either correction on, the measured roll still tells whether the camera was upside down.
  if (!settings.tiltCorrection && !settings.rollCorrection) {
    record.camera_psi = record.camera_roll = 0;
  }
}

void ApplyManualAngles(OPTRA_T& record, const PanTiltRoll<int>& tenths) {
  record.m_left_eye_lambda = record.m_right_eye_lambda = tenths.pan * kMilliPerTenth;
  record.m_left_eye_psi = record.m_right_eye_psi = tenths.tilt * kMilliPerTenth;
  record.m_left_eye_roll = record.m_right_eye_roll = tenths.roll * kMilliPerTenth;
}

// Fields that no case matches keep what they held, so pass-through leaves tf_mode alone.
void ApplyProjection(OPTRA_T& record, LensType lensType, EOutputMode mode, ELayout layout) {
  record.circle_or_square = layout == ELayout::kDualFull || layout == ELayout::kDualFullAlt ||
                            IsLayoutOf(EOutputMode::kSinglePerspective, layout);
  if (mode != EOutputMode::kPassThrough) {
    record.tf_mode = static_cast<int32_t>(ProjectionFor(mode, lensType));
  }
  // This test looks at the layout, the two below at the mode. They run in order, so where more
  // than one holds, the last one sets projection_FOV.
  if (lensType == LensType::kDualCompact && IsLayoutOf(EOutputMode::kDualEquirect, layout)) {
    record.projection_FOV = kCompactEquirectFov;
  }
  if (IsDualFisheye(lensType) && mode == EOutputMode::kDualPerspective) {
    record.projection_FOV = kDualPerspectiveFov;
  }
  if (lensType == LensType::kSingle && mode == EOutputMode::kSinglePerspective) {
    record.projection_FOV = kSinglePerspectiveFov;
  }
}

}  // namespace

OPTRA_T WithParallaxCorrection(OPTRA_T record, const OptraSettings& settings) {
  if (settings.calibOverride && settings.parallaxCorrection) {
    SetParallaxValues(record, *settings.calibOverride);
  }
  return record;
}

OPTRA_T MakeWorkingRecord(const OPTRA_T& asRead, LensType lensType, const OptraSettings& settings) {
  // This must stay ahead of the other steps, so that the settings written below win over anything
  // the override puts in the same fields.
  OPTRA_T record = WithParallaxCorrection(asRead, settings);
  record.PIX_input_width = settings.input.width;
  record.PIX_input_height = settings.input.height;
  record.output_width = settings.output.width;
  record.output_height = settings.output.height;
  record.lens_mask = settings.lensMask && lensType == LensType::kDualWide;
  record.shade_mask = settings.lensMask;
  ApplyLevelling(record, settings);
  ApplyManualAngles(record, settings.manualTenths);
  ApplyProjection(record, lensType, settings.mode, settings.layout);
  return record;
}

}  // namespace vyr
