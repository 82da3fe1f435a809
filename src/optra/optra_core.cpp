/*
 * Keeps a clip's optics and the user's settings, and turns them into a working record, a
 * coordinate map or a projector. Setters store values and note whether one changed;
 * ApplyOptraSettings then makes the working record afresh from the clip's record, so corrections
 * do not pile up. SetupOptraTransform does this before filling the map, CreateProjector does it
 * and leaves the map alone. Pass-through uses a plain projection function, the other modes a model
 * held by the map creator. Point lookups read the map if there is one, otherwise they project
 * through the working record.
 */
#include "optra/optra_core.h"

#include "optra/calibration/alignra_startup.h"
#include "optra/geometry/parallax_values.h"
#include "optra/projection/pass_through.h"
#include "optra/projection/projection_models.h"

namespace vyr {
namespace {

constexpr int kMaxManualTenths = 200;

bool IsPlausible(const ClipOptics& clip) {
  return clip.calibrationSource != ECalibrationSource::kNone && ValidateOptraParam(clip.record);
}

// An equirectangular eye is square.
bool FitsMode(EOutputMode mode, PictureSize size) {
  // Two square eyes side by side: 4096 x 2048 fits, 4096 x 4096 does not.
  if (mode == EOutputMode::kDualEquirect) return size.width == 2 * size.height;
  return mode != EOutputMode::kSingleEquirect || size.width == size.height;
}

}  // namespace

// The plausibility test reads m_clip after the move has filled it, so m_clip must stay declared
// before m_hasCalibration.
KroOptraCore::KroOptraCore(ClipOptics clip, uint32_t workerCount, uint32_t activeCount)
    : m_clip(std::move(clip)),
      m_hasCalibration(IsPlausible(m_clip)),
      m_pool(workerCount, activeCount) {
  if (!m_hasCalibration) return;
  OPTRA_T& record = m_clip.record;
  // Filled in only after the plausibility test, which therefore sees the version as the clip gave
  // it.
  if (!record.format_version) record.format_version = kOptraFormatVersion;
  m_settings.input = {record.PIX_input_width, record.PIX_input_height};
}

std::optional<int> KroOptraCore::GetLensClass() const {
  if (IsDualFisheye(GetLensType())) return 1;
  if (GetLensType() == LensType::kDualScreen) return 0;
  return std::nullopt;
}

bool KroOptraCore::CreateCalibParam(const CalibImage& picture, bool lastCandidate,
                                    ParallaxCalibParam& values, CalibParamStatus& status) {
  const CalibRequest request = {.record = m_clip.record,
                                .cameraModelId = m_clip.file.cameraModelId,
                                .lensType = GetLensType(),
                                .picture = picture,
                                .lastCandidate = lastCandidate};
  return m_calibration.CreateCalibParam(GetAlignraLib(), request, values, status);
}

bool KroOptraCore::SetManualAnglesTenths(const PanTiltRoll<int>& tenths) {
  // All three angles are tested before any is stored. The limit is 20 degrees either way: 200
  // passes, 201 is refused.
  for (const int angle : {tenths.pan, tenths.tilt, tenths.roll}) {
    if (angle < -kMaxManualTenths || angle > kMaxManualTenths) return false;
  }
  Change(m_settings.manualTenths, tenths);
  return true;
}

bool KroOptraCore::SetCalibParamOverride(const ParallaxCalibParam& values) {
  if (!ValidateParallaxValues(values)) return false;
  Change(m_settings.calibOverride, std::optional(values));
  return true;
}

bool KroOptraCore::SetOutputSettings(EOutputMode mode, PictureSize size, ELayout layout) {
  // Pass-through depends on the lens and takes the layout unchecked; for the other modes the
  // layout must be one of the mode's own.
  const bool suits = mode == EOutputMode::kPassThrough
                         ? IsDualFisheye(GetLensType()) || GetLensType() == LensType::kSingle
                         : IsLayoutOf(mode, layout);
  if (!suits || !IsUsableSize(size) || !FitsMode(mode, size)) return false;
  Change(m_settings.output, size);
  Change(m_settings.mode, mode);
  Change(m_settings.layout, layout);
  return true;
}

void KroOptraCore::ApplyOptraSettings() {
  // m_changed starts out true, so the first call makes the record even if no setter ran.
  if (!m_changed) return;
  m_working = MakeWorkingRecord(m_clip.record, GetLensType(), m_settings);
  m_changed = false;
}

bool KroOptraCore::SetupOptraTransform(EPixelFormat input) {
  ApplyOptraSettings();
  // Out of reach until it is complete. A map of the same size lends its memory to the new one.
  std::unique_ptr<KroCoordinateFullMap> map = std::move(m_fullMap);
  m_secondMap.reset();
  // With maps off, the old map is freed as the local pointer goes out of scope.
  if (!m_useMap) return true;
  // Relies on the order of EPixelFormat: values after kV216 are refused as input.
  const bool isOutputOnly = input > EPixelFormat::kV216;
  if (isOutputOnly || !m_hasCalibration) return false;

  if (!map || map->GetSize() != m_settings.output) {
    map = std::make_unique<KroCoordinateFullMap>(m_settings.output);
  }
  // On failure the partly filled map goes with the local pointer, and m_fullMap stays null.
  if (!Fill(*map)) return false;
  m_fullMap = std::move(map);
  m_secondMap = CreateCoordinateMap(m_settings.output, kMapGridStep);
  return true;
}

bool KroOptraCore::Fill(KroCoordinateFullMap& map) {
  if (m_settings.mode == EOutputMode::kPassThrough) {
    return setupCoordMap(map, m_working, m_pool, GetProjectionFunction());
  }
  return PrepareCreator().BuildFullMap(m_pool, map);
}

const KroOptraMapCreator& KroOptraCore::PrepareCreator() {
  // The lens type is not compared, because it comes from the clip, which stays the same for the
  // engine's life.
  if (!m_creator || !m_creator->IsFor(m_settings.mode, m_settings.layout)) {
    m_creator.emplace(m_settings.mode, m_settings.layout, GetLensType());
  }
  // Needed even for a kept creator, since the working record may have changed since the last call.
  m_creator->SetParams(m_working);
  return *m_creator;
}

ProjectionFunction KroOptraCore::GetProjectionFunction() const {
  if (m_settings.mode != EOutputMode::kPassThrough) return TransformByProjectionId;
  return GetLensType() == LensType::kSingle ? PassThroughSingle : PassThroughDual;
}

std::unique_ptr<RowProjector> KroOptraCore::CreateProjector() {
  ApplyOptraSettings();
  if (m_settings.mode == EOutputMode::kPassThrough) {
    return std::make_unique<FunctionProjector>(m_working, GetProjectionFunction());
  }
  return PrepareCreator().CreateProjector();
}

std::optional<SourcePoint> KroOptraCore::LookupSourcePoint(int column, int row) const {
  SourcePoint point;
  const bool found =
      GetMap() ? GetMap()->Lookup(column, row, point)
               : GetProjectionFunction()(m_working, point, column, row) == EOptraResult::kHasSource;
  return found ? std::optional(point) : std::nullopt;
}

std::optional<PixelPosition> KroOptraCore::TransformPoint(int column, int row) const {
  const std::optional<SourcePoint> point = LookupSourcePoint(column, row);
  if (!point) return std::nullopt;
  // Source points count from the picture's corner. Taking off half a pixel turns 0.5, the centre
  // of the first pixel, into 0.
  return PixelPosition{point->x - 0.5, point->y - 0.5};
}

}  // namespace vyr
