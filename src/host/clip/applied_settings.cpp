#include "host/clip/applied_settings.h"

#include <bit>

#include "host/stored_settings.h"

namespace vyr {

void AppliedSettings::Adopt(const VRSettingsRecord& stored) {
  const CalibrationResult calibration = record.calibration;
  record = stored;
  record.calibration = calibration;
  // In version 1 these two are known only at this size; a longer record may hold anything there.
  if (stored.version == kSettingsVersion1 && stored.size != kSettingsSize) {
    record.tiltCorrection = 0;
    record.rollCorrection = 0;
  }
}

void AppliedSettings::ApplyTo(KroOptraIF& engine) const {
  engine.SetLensMask(record.lensMask == 1);

  const bool calibrated =
      record.calibration.valid != 0 &&
      engine.SetCalibParamOverride(std::bit_cast<ParallaxCalibParam>(record.calibration.values));
  engine.SetParallaxCorrection(calibrated && record.parallaxCorrection == 1);

  if (UsesAutomaticHorizontalCorrection(record.size, record.version)) {
    engine.SetHorizontalCorrection(record.automaticHorizontalCorrection == 1);
  } else {
    engine.SetTiltCorrection(record.tiltCorrection == 1);
    engine.SetRollCorrection(record.rollCorrection == 1);
  }
  // Angles that the engine refuses must not leave those of an earlier frame in force.
  if (!engine.SetManualAngles(record.pan, record.tilt, record.roll)) {
    engine.SetManualAngles(0, 0, 0);
  }
}

}  // namespace vyr
