/*
 * Answers for the clip, its calibration and the user's corrections, and leaves pixel work to the
 * other parts of the engine. Nearly every call ends in m_core, which holds the clip's record and
 * the current settings. Reads that concern the clip itself take the record as it is, while the
 * calibration record and the parameter export first combine it with the settings.
 */
#include "optra/optra_impl.h"

#include <cmath>
#include <cstring>

#include "foundation/debug_print.h"
#include "optra/calibration/export_param.h"
#include "optra/geometry/parallax_values.h"
#include "platform/file.h"
#include "platform/system.h"

namespace vyr {
namespace {

constexpr size_t kCalibRecordSize = 512;
constexpr int kTenthsPerDegree = 10;

// Copies the first `bytes` of the record, which must not exceed sizeof(OPTRA_T). A larger buffer
// is accepted and its tail left untouched.
bool CopyRecord(const OPTRA_T& record, size_t bytes, void* buffer, size_t bufferSize) {
  if (!buffer || bufferSize < bytes) return false;
  std::memcpy(buffer, &record, bytes);
  return true;
}

// None for what is not a number or fits no int.
std::optional<int> ToTenths(double degrees) {
  const double tenths = degrees * kTenthsPerDegree;
  // The test is negated so that NaN, which fails every comparison, is refused too. The cast then
  // cuts toward zero: 12.39 degrees are 123.9 tenths and give 123.
  if (!(std::abs(tenths) <= INT32_MAX)) return std::nullopt;
  return static_cast<int>(tenths);
}

}  // namespace

KroOptraImpl::KroOptraImpl(ClipOptics clip, uint32_t workerCount, uint32_t activeCount)
    : m_core(std::move(clip), workerCount, activeCount),
      m_framePool(workerCount, activeCount),
      m_previewPool(workerCount, activeCount) {}

bool KroOptraImpl::GetGpuStatus(int32_t& status) {
  status = -1;
  return false;
}

bool KroOptraImpl::SetActiveThreadCount(uint32_t count) {
  return m_framePool.SetActiveThreadCount(count);
}

ECalibrationSource KroOptraImpl::GetCalibrationSource() const {
  return m_core.GetClip().calibrationSource;
}

ParallaxCalibParam KroOptraImpl::GetCalibValues() const {
  return GetParallaxValues(m_core.GetClip().record);
}

size_t KroOptraImpl::GetCalibRecordSize() const { return kCalibRecordSize; }

// Hands out the record with the parallax settings applied, cut to 512 bytes; GetOptraParam gives
// the clip's whole record without them.
bool KroOptraImpl::GetCalibRecord(void* buffer, size_t size) const {
  return CopyRecord(WithParallaxCorrection(m_core.GetClip().record, Settings()), kCalibRecordSize,
                    buffer, size);
}

bool KroOptraImpl::GetOptraParam(void* buffer, size_t size) const {
  return CopyRecord(m_core.GetClip().record, sizeof(OPTRA_T), buffer, size);
}

// False also when the core call worked but the status reports no success, so the reason has to be
// read from `status`.
bool KroOptraImpl::CreateCalibParam(const uint8_t* rgb, int width, int height, int stride,
                                    bool lastCandidate, ParallaxCalibParam& values,
                                    CalibParamStatus& status) {
  return m_core.CreateCalibParam({width, height, stride, rgb}, lastCandidate, values, status) &&
         status.Succeeded();
}

bool KroOptraImpl::ExportOptraParam(const std::u16string& path) {
  // Made afresh: until the first transform the core's working record is empty.
  return ExportOptraParamFile(
      MakeWorkingRecord(m_core.GetClip().record, m_core.GetLensType(), Settings()), path);
}

bool KroOptraImpl::ProbeWritable(const std::u16string& path) {
  using platform::File;
  const auto file =
      platform::PathExists(path) ? File::Open(path, File::Access::kWrite) : File::Create(path);
  if (!file) DebugPrint("_wfopen_s Error : %d \n", static_cast<int>(platform::LastError()));
  return false;
}

bool KroOptraImpl::SetCalibParamOverride(const ParallaxCalibParam& values) {
  return m_core.SetCalibParamOverride(values);
}

std::optional<ParallaxCalibParam> KroOptraImpl::GetCalibParamOverride() const {
  return Settings().calibOverride;
}

void KroOptraImpl::SetHorizontalCorrection(bool on) {
  SetTiltCorrection(on);
  SetRollCorrection(on);
}

// One correction is enough for true. Passing that answer back to SetHorizontalCorrection would
// switch on both.
bool KroOptraImpl::GetHorizontalCorrection() const {
  return GetTiltCorrection() || GetRollCorrection();
}

// All three angles are converted before any is stored, so one bad angle leaves the old ones in
// place.
bool KroOptraImpl::SetManualAngles(double pan, double tilt, double roll) {
  const PanTiltRoll<std::optional<int>> tenths = {ToTenths(pan), ToTenths(tilt), ToTenths(roll)};
  return tenths.pan && tenths.tilt && tenths.roll &&
         SetManualAnglesTenths(*tenths.pan, *tenths.tilt, *tenths.roll);
}

bool KroOptraImpl::SetManualAnglesTenths(int pan, int tilt, int roll) {
  return m_core.SetManualAnglesTenths({pan, tilt, roll});
}

PanTiltRoll<double> KroOptraImpl::GetManualAngles() const {
  // The quotient is a float widened to double: 123 tenths read as about 12.3000002.
  // GetManualAnglesTenths gives the exact integers.
  const auto toDegrees = [](int tenths) { return static_cast<float>(tenths) / kTenthsPerDegree; };
  const auto [pan, tilt, roll] = GetManualAnglesTenths();
  return {toDegrees(pan), toDegrees(tilt), toDegrees(roll)};
}

bool KroOptraImpl::GetLensMask() {
  const OptraSettings& settings = Settings();
  if (m_core.GetLensType() == LensType::kDualScreen) {
    if (settings.mode == EOutputMode::kDualEquirect) return false;
    // Unlike the case above, which leaves the setting alone, this one stores the mask as off, so
    // it stays off after a later change of mode.
    if (settings.mode == EOutputMode::kDualPerspective && settings.layout != ELayout::kDualCircle) {
      SetLensMask(false);
    }
  }
  return settings.lensMask;
}

}  // namespace vyr
