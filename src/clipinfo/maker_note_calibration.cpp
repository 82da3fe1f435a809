// The factory calibration that a dual-lens camera writes into the maker note of every file.

#include <bit>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "clipinfo/jqv_parser.h"
#include "clipinfo/query_paths.h"
#include "container/byte_reader.h"

namespace vyr {
namespace {

// The calibration record is big-endian. These are the offsets of its runs of 32-bit fields.
constexpr size_t kRecordSize = 320;
// The check value fills bytes 32 to 35, and the words it sums follow at 36, 40 and 44.
constexpr size_t kCheckValueOffset = 32;
constexpr size_t kLensOffset = 96;
// Eighteen fields of four bytes are read from here, up to byte 248.
constexpr size_t kEyesOffset = 176;

// The stored baseline is divided by this: 60000000 becomes 0.06.
constexpr double kNanometresPerMetre = 1e9;

using Fields = std::initializer_list<double OPTRA_T::*>;

// In stored order.
constexpr Fields kCircleFields = {&OPTRA_T::left_img_c_center_X,  &OPTRA_T::left_img_c_center_Y,
                                  &OPTRA_T::right_img_c_center_X, &OPTRA_T::right_img_c_center_Y,
                                  &OPTRA_T::img_c_diameter,       &OPTRA_T::FOV};
// DecodeRecord fills the fields by position, so a changed order in any of these lists would put
// values into the wrong members without an error.
constexpr Fields kOffsetFields = {&OPTRA_T::left_eye_x0, &OPTRA_T::left_eye_y0,
                                  &OPTRA_T::right_eye_x0, &OPTRA_T::right_eye_y0};
constexpr Fields kAngleFields = {&OPTRA_T::left_eye_roll,   &OPTRA_T::left_eye_psi,
                                 &OPTRA_T::left_eye_lambda, &OPTRA_T::right_eye_roll,
                                 &OPTRA_T::right_eye_psi,   &OPTRA_T::right_eye_lambda};
// Here v is stored before h, whereas the offsets and shifts have x before y.
constexpr Fields kMagnificationFields = {&OPTRA_T::left_eye_magnify_v, &OPTRA_T::left_eye_magnify_h,
                                         &OPTRA_T::right_eye_magnify_v,
                                         &OPTRA_T::right_eye_magnify_h};
constexpr Fields kShiftFields = {&OPTRA_T::left_eye_shift_x, &OPTRA_T::left_eye_shift_y,
                                 &OPTRA_T::right_eye_shift_x, &OPTRA_T::right_eye_shift_y};

// Stored decides how the 32 bits are understood before they become a double: 0xFFFFFFFF is -1 as
// int32_t and 4294967295 as uint32_t. The reader is taken by reference, so the next call goes on
// where this one stopped.
template <class Stored>
void ReadFields(ByteReader& reader, const auto& fields, OPTRA_T& record) {
  for (const auto field : fields) record.*field = std::bit_cast<Stored>(reader.U32());
}

// The check value is the wrapping sum of the three words after it, and never 0.
bool HasValidCheckValue(ByteSpan stored) {
  ByteReader reader = ByteReader(stored).Skip(kCheckValueOffset);
  const uint32_t checkValue = reader.U32();
  // Unsigned, so that the sum wraps as the stored one does: 0xFFFFFFFF, 2 and 0 add up to 1.
  uint32_t sum = 0;
  for (int i = 0; i < 3; ++i) sum += reader.U32();
  return checkValue != 0 && checkValue == sum;
}

// The order of the reads is the layout of the record. After the six circle fields the lens run
// stands at 96 + 24 = 120, where the baseline lies, and the distortion fields start at 124. The
// stored bytes must already have passed the size test in ReadCalibration.
void DecodeRecord(ByteSpan stored, OPTRA_T& record) {
  ByteReader lens = ByteReader(stored).Skip(kLensOffset);
  ReadFields<int32_t>(lens, kCircleFields, record);
  // The cast to a signed type has to come before the division, or a negative baseline would turn
  // into a large positive one.
  record.baseline = static_cast<int32_t>(lens.U32()) / kNanometresPerMetre;
  ReadFields<float>(lens, kDistortionFields, record);

  ByteReader eyes = ByteReader(stored).Skip(kEyesOffset);
  ReadFields<int32_t>(eyes, kOffsetFields, record);
  ReadFields<int32_t>(eyes, kAngleFields, record);
  ReadFields<uint32_t>(eyes, kMagnificationFields, record);
  ReadFields<int32_t>(eyes, kShiftFields, record);
}

// A value that is infinite or not a number lies within no limit.
bool AllWithin(const OPTRA_T& record, const auto& fields, double limit) {
  for (const auto field : fields) {
    // Written as a negated "<=" because every comparison with a NaN is false; a plain ">" would
    // let a NaN pass.
    if (!(std::abs(record.*field) <= limit)) return false;
  }
  return true;
}

// For the distortion fields the limit is the largest double, so that test only demands finite
// numbers. The size tests use "> 0", which turns away zero and NaN as well.
bool IsPlausible(const OPTRA_T& record) {
  return record.AOV_input_width > 0 && record.AOV_input_height > 0 && record.img_c_diameter > 0 &&
         record.FOV > 0 &&
         AllWithin(record, kDistortionFields, std::numeric_limits<double>::max()) &&
         AllWithin(record, kOffsetFields, kMaxEyeOffset) &&
         AllWithin(record, kAngleFields, kMaxEyeAngle);
}

// All or nothing: one missing tag, a failed check value or an implausible field gives no
// calibration at all.
std::optional<OPTRA_T> ReadCalibration(const HulJQVParser& parser) {
  const auto size =
      RawBlockAs<jqv::PictureSizeBlock>(parser.GetRawBlock(jqv::PictureSizeBlock::kId));
  if (!size || !size->valid) return std::nullopt;

  const auto areaWidth = parser.GetUInt32(query::kSensorAreaWidth);
  const auto areaHeight = parser.GetUInt32(query::kSensorAreaHeight);
  const auto roll = parser.GetUInt32(query::kCameraRoll);
  const auto tilt = parser.GetUInt32(query::kCameraTilt);
  if (!areaWidth || !areaHeight || !roll || !tilt) return std::nullopt;

  const auto stored = parser.GetBytes(query::kCalibrationRecord);
  // The size is tested before the check value is read, and it covers every offset used later. A
  // longer record is accepted and its extra bytes are ignored.
  if (!stored || stored->size() < kRecordSize || !HasValidCheckValue(*stored)) return std::nullopt;

  // Starts zeroed, so fields that are not filled below are 0.
  OPTRA_T record{};
  record.PIX_input_width = size->width;
  record.PIX_input_height = size->height;
  record.AOV_input_width = *areaWidth;
  record.AOV_input_height = *areaHeight;
  record.camera_roll = *roll;
  record.camera_psi = *tilt;
  DecodeRecord(*stored, record);
  if (!IsPlausible(record)) return std::nullopt;
  return record;
}

}  // namespace

// The calibration is completed in a local copy first, so the caller's record never holds a
// half-decoded one. With a null record this is purely a test.
bool HulJQVParser_Impl::GetLensCalibration(OPTRA_T* record) const {
  const std::optional<OPTRA_T> calibration = ReadCalibration(*this);
  if (record) *record = calibration.value_or(OPTRA_T{});
  return calibration.has_value();
}

}  // namespace vyr
