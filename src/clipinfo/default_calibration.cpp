/*
 * Makes a calibration record from the format of a clip and built-in lens constants. The functions
 * that take a path first open the clip to learn its format, then pass it to the matching fill
 * function. Those do all their checks before the first write, which is what keeps the record
 * intact on failure. Dual lenses are found by type, the single lens by a calibration index; both
 * share WriteIdealPicture and WriteProjection.
 */
#include "clipinfo/default_calibration.h"

#include "clipinfo/information_manager.h"

namespace vyr {
namespace {

// The stored fields in which a lens that is exactly as designed, on a level camera, has a zero.
constexpr double OPTRA_T::*kDeviationFields[] = {
    &OPTRA_T::alpha,
    &OPTRA_T::beta,
    &OPTRA_T::left_img_c_center_Y,
    &OPTRA_T::right_img_c_center_Y,
    &OPTRA_T::left_eye_lambda,
    &OPTRA_T::right_eye_lambda,
    &OPTRA_T::left_eye_psi,
    &OPTRA_T::right_eye_psi,
    &OPTRA_T::left_eye_roll,
    &OPTRA_T::right_eye_roll,
    &OPTRA_T::left_eye_shift_x,
    &OPTRA_T::left_eye_shift_y,
    &OPTRA_T::right_eye_shift_x,
    &OPTRA_T::right_eye_shift_y,
    &OPTRA_T::left_eye_x0,
    &OPTRA_T::left_eye_y0,
    &OPTRA_T::right_eye_x0,
    &OPTRA_T::right_eye_y0,
    &OPTRA_T::camera_psi,
    &OPTRA_T::camera_roll,
    &OPTRA_T::m_left_eye_x0,
    &OPTRA_T::m_left_eye_y0,
    &OPTRA_T::m_right_eye_x0,
    &OPTRA_T::m_right_eye_y0,
    &OPTRA_T::m_left_eye_lambda,
    &OPTRA_T::m_left_eye_psi,
    &OPTRA_T::m_left_eye_roll,
    &OPTRA_T::m_right_eye_lambda,
    &OPTRA_T::m_right_eye_psi,
    &OPTRA_T::m_right_eye_roll,
    &OPTRA_T::is_lambda,
    &OPTRA_T::is_psi,
    &OPTRA_T::is_roll,
};

// Null for a type without a row. FillDefaultCalibParam then fails, and ApplyLensTypeParams does
// nothing.
const DualLensConstants* FindDualLens(LensType lensType) {
  for (const DualLensConstants& lens : DualLenses) {
    if (lens.lensType == lensType) return &lens;
  }
  return nullptr;
}

// What every default calibration has in common.
void WriteIdealPicture(OPTRA_T& record, const RecordingFormat& format, const SensorArea& area) {
  // The PIX pair is the size of the recorded picture, the AOV pair that of the sensor area found
  // for it; the two can differ.
  record.PIX_input_width = format.width;
  record.PIX_input_height = format.height;
  record.AOV_input_width = area.width;
  record.AOV_input_height = area.height;
  record.output_width = record.output_height = record.hard_compatible = 0;
  record.left_eye_magnify_v = record.right_eye_magnify_v = kUnitMagnification;
  record.left_eye_magnify_h = record.right_eye_magnify_h = kUnitMagnification;
  record.format_version = kOptraFormatVersion;
  for (const auto field : kDeviationFields) record.*field = 0;
}

void WriteProjection(OPTRA_T& record, const LensProjection& projection) {
  record.projection_FOV = projection.angleOfView;
  // Zeroed here and not through kDeviationFields, so that ApplyLensTypeParams resets them too in a
  // record that it completes.
  record.projection_lambda = record.projection_psi = record.projection_roll = 0;
  record.circle_or_square = projection.fillsCorners ? 1 : 0;
  record.offset_parallax = projection.screen.parallaxOffset;
  record.screen_dist = projection.screen.distance;
  record.screen_size_X = record.screen_size_Y = projection.screen.size;
}

// Gives nothing when the clip cannot be opened or has neither a video track nor a still. A video
// track is looked for first, so a clip with both counts as a movie.
std::optional<RecordingFormat> ReadRecordingFormat(const std::u16string& path) {
  const auto manager = CreateInformationManager(path);
  if (!manager || !manager->Open()) return std::nullopt;
  const BasicFileInfo file = manager->GetFileInfo();
  if (const BasicVideoInfo video = manager->GetVideoInfo(); video.Exists()) {
    return MovieRecordingFormat(file, video);
  }
  if (const BasicStillInfo still = manager->GetStillInfo(); still.present) {
    return StillRecordingFormat(file, still);
  }
  return std::nullopt;
}

}  // namespace

bool MakeDefaultCalibParam(const std::u16string& path, OPTRA_T& record) {
  const std::optional<RecordingFormat> format = ReadRecordingFormat(path);
  // The format is dereferenced only when there is one; otherwise the record is not touched.
  return format && FillDefaultCalibParam(record, *format);
}

bool MakeDefaultCalibParamIndexed(const std::u16string& path, uint16_t calibrationIndex,
                                  OPTRA_T& record) {
  const std::optional<RecordingFormat> format = ReadRecordingFormat(path);
  return format && FillIndexedCalibParam(record, *format, calibrationIndex);
}

bool FillDefaultCalibParam(OPTRA_T& record, const RecordingFormat& format) {
  const std::optional<SensorArea> area = GetSensorAreaForImage(format);
  const DualLensConstants* lens = FindDualLens(format.lensType);
  if (!area || !lens) return false;

  WriteIdealPicture(record, format, *area);
  // The lenses turn the picture about, so the left eye's circle lies in the right half.
  record.left_img_c_center_X = lens->circleOffset;
  // The circles lie mirrored about the centre: an offset of 100 puts the left eye at 100 and the
  // right eye at -100.
  record.right_img_c_center_X = -lens->circleOffset;
  record.img_c_diameter = lens->circleDiameter;
  record.FOV = lens->angleOfView;
  // Fields and constants are paired by position, so kDistortionFields and the lens's distortion
  // array must keep the same order.
  for (size_t i = 0; i < kDistortionFields.size(); ++i) {
    record.*kDistortionFields[i] = lens->distortion[i];
  }
  record.baseline = lens->baseline;
  WriteProjection(record, lens->projection);
  return true;
}

bool FillIndexedCalibParam(OPTRA_T& record, const RecordingFormat& format,
                           uint16_t calibrationIndex) {
  const std::optional<SensorArea> area = GetSensorAreaForImage(format);
  if (!area || format.lensType != LensType::kSingle) return false;
  // This must precede the subtraction below, which is unsigned and would wrap to a huge row for an
  // index equal to kRows.
  if (calibrationIndex >= IndexedLensColumns::kRows) return false;
  // The rows are stored in reverse: of 64 rows, index 0 takes row 63 and index 63 takes row 0.
  const size_t row = IndexedLensColumns::kRows - 1 - calibrationIndex;

  WriteIdealPicture(record, format, *area);
  // There is one circle, so both centres coincide in the middle and the baseline below is 0.
  record.left_img_c_center_X = record.right_img_c_center_X = 0;
  record.img_c_diameter = IndexedLensTables.diameter[row];
  // Only the diameter and the distortion depend on the index; the angle of view and the projection
  // are the same for every row.
  record.FOV = SingleLens.angleOfView;
  for (size_t i = 0; i < kDistortionFields.size(); ++i) {
    record.*kDistortionFields[i] = IndexedLensTables.coefficients[i][row];
  }
  record.baseline = 0;
  WriteProjection(record, SingleLens.projection);
  return true;
}

// Touches only what WriteProjection sets; circle centres, distortion and baseline keep the values
// read from the clip.
void ApplyLensTypeParams(OPTRA_T& record, LensType lensType) {
  if (const DualLensConstants* lens = FindDualLens(lensType)) {
    WriteProjection(record, lens->projection);
  }
}

}  // namespace vyr
