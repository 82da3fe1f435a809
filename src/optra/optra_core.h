// The part of an engine that knows the clip and turns the user's settings into geometry.
#pragma once

#include <memory>
#include <optional>

#include "optra/calibration/calib_param_runner.h"
#include "optra/clip_optics.h"
#include "optra/maps/map_creator.h"
#include "optra/working_record.h"

namespace vyr {

// A setter only records its value; ApplyOptraSettings writes all of them into the working record.
// There is no lock: setters must not run during a map build or a transform.
class KroOptraCore {
 public:
  static constexpr int kMapGridStep = 1;

  KroOptraCore(ClipOptics clip, uint32_t workerCount, uint32_t activeCount);

  const ClipOptics& GetClip() const { return m_clip; }
  const std::u16string& GetSourcePath() const { return m_clip.path; }
  LensType GetLensType() const { return m_clip.file.lensType; }
  std::optional<int> GetLensClass() const;
  // Whether the clip gave a plausible calibration; nothing can be projected without one.
  bool HasCalibration() const { return m_hasCalibration; }

  // See CalibParamRunner.
  bool CreateCalibParam(const CalibImage& picture, bool lastCandidate, ParallaxCalibParam& values,
                        CalibParamStatus& status);
  int CancelCreateCalibParam() { return m_calibration.CancelCreateCalibParam(); }

  const OptraSettings& GetSettings() const { return m_settings; }
  void SetInputSize(PictureSize size) { Change(m_settings.input, size); }
  void SetParallaxCorrection(bool on) { Change(m_settings.parallaxCorrection, on); }
  void SetTiltCorrection(bool on) { Change(m_settings.tiltCorrection, on); }
  bool GetTiltCorrection() const { return m_settings.tiltCorrection; }
  void SetRollCorrection(bool on) { Change(m_settings.rollCorrection, on); }
  bool GetRollCorrection() const { return m_settings.rollCorrection; }
  void SetLensMask(bool on) { Change(m_settings.lensMask, on); }
  PanTiltRoll<int> GetManualAnglesTenths() const { return m_settings.manualTenths; }

  // These refuse, and change nothing for, values out of range, and a mode that does not suit the
  // lens, the layout or the size.
  bool SetManualAnglesTenths(const PanTiltRoll<int>& tenths);
  bool SetCalibParamOverride(const ParallaxCalibParam& values);
  bool SetOutputSettings(EOutputMode mode, PictureSize size, ELayout layout);

  // Brings the working record up to date. The map stays as it is.
  void ApplyOptraSettings();
  const OPTRA_T& GetWorkingRecord() const { return m_working; }

  // Applies the settings and builds the map. There is none afterwards when it fails or when maps
  // are off.
  bool SetupOptraTransform(EPixelFormat input);
  bool GetUseMap() const { return m_useMap; }
  void SetUseMap(bool on) { m_useMap = on; }

  // The map that serves lookups; null when maps are off or there is none.
  const KroCoordinateFullMap* GetMap() const { return m_useMap ? m_fullMap.get() : nullptr; }
  // Projects by the current settings, without the map. It serves until the next call or map build.
  std::unique_ptr<RowProjector> CreateProjector();

  // One output pixel, from the map or else from the working record; none when it has no source.
  std::optional<SourcePoint> LookupSourcePoint(int column, int row) const;
  std::optional<PixelPosition> TransformPoint(int column, int row) const;

 private:
  template <typename Value>
  void Change(Value& setting, const Value& value) {
    m_changed = m_changed || setting != value;
    setting = value;
  }

  bool Fill(KroCoordinateFullMap& map);
  const KroOptraMapCreator& PrepareCreator();
  ProjectionFunction GetProjectionFunction() const;

  ClipOptics m_clip;
  bool m_hasCalibration;
  OptraSettings m_settings;
  bool m_changed = true;
  OPTRA_T m_working{};

  bool m_useMap = true;
  std::unique_ptr<KroCoordinateFullMap> m_fullMap;
  std::unique_ptr<KroCoordinateMap> m_secondMap;  // Kept at the grid step, and never filled.
  std::optional<KroOptraMapCreator> m_creator;
  KroQueueThread m_pool;

  CalibParamRunner m_calibration;
};

}  // namespace vyr
