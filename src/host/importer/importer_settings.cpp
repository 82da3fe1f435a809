/*
 * Makes the settings record of a new clip and checks the stored record of a known one. For a new
 * clip the calibration result waits between the host's two calls in a cache shared by the process,
 * under the file's key: the first call inserts it and the second takes it out. Every calibration
 * run, for a new clip or a stored record, holds the one shared limiter.
 */
#include "host/importer/importer_settings.h"

#include <cstring>
#include <mutex>

#include "host/importer/calibration_limiter.h"
#include "host/importer/calibration_result_cache.h"
#include "host/startup/importer_startup.h"
#include "host/startup/plugin_messages.h"
#include "host/stored_settings.h"

namespace vyr {
namespace {

AutoCalibrationLimiter calibrationLimiter;
CalibrationResultCache pendingResults;

ImporterResult CalibrateNewClip(const FileAccessRecord& file, SettingsRequest& request) {
  VR180Wrapper clip;
  const char16_t* path = file.path;
  // A request that already has a length but found no pending result fails here, as this path only
  // answers the length.
  if (!path || !clip.Open(path, ClipPurpose::kCalibration) || request.length != 0) {
    return kImporterFailure;
  }
  CalibrationResult result = {.lensClass = clip.GetLensClass().value_or(0)};
  // In other hosts the result carries just the lens class, but is still inserted, so that the
  // second call finds it.
  if (HostIsEditor()) {
    const std::lock_guard slot(calibrationLimiter);
    clip.RunAutoCalibration(result);
  }
  pendingResults.Insert(file.key, result);
  clip.SendClipSurveyIfAny();
  request.length = kSettingsSize;
  return kImporterSuccess;
}

CalibrationResult Recalibrate(const VR180Wrapper& clip) {
  CalibrationResult result;
  if (clip.Description().lens.isSingle) return result;

  const std::lock_guard slot(calibrationLimiter);
  VR180Wrapper calibrationClip;
  // Runs on a wrapper of its own, which leaves the caller's clip as it is. If it cannot be opened,
  // the default result is the answer.
  if (calibrationClip.Open(clip.Path(), ClipPurpose::kCalibration)) {
    calibrationClip.RunAutoCalibration(result);
  }
  return result;
}

}  // namespace

ImporterResult ImporterGetPrefs(const FileAccessRecord& file, SettingsRequest& request) {
  const bool hasRoom = request.record && request.length >= int32_t{kSettingsSize};
  // A repeated question for the length is answered from the waiting result, without calibrating
  // again.
  if (!hasRoom && pendingResults.Contains(file.key)) {
    request.length = kSettingsSize;
    return kImporterSuccess;
  }
  const auto result = hasRoom ? pendingResults.Take(file.key) : std::nullopt;
  if (!result) return CalibrateNewClip(file, request);

  const VRSettingsRecord record = {.calibration = *result};
  std::memcpy(request.record, &record, sizeof record);
  return kImporterSuccess;
}

std::optional<VRSettingsRecord> AcceptStoredSettings(VR180Wrapper& clip, const void* stored) {
  const auto lensClass = clip.GetLensClass();
  auto record = ReadStoredSettings(stored);
  if (!lensClass || !record) return std::nullopt;

  // Version 1 knew only the lenses of class 0, and stored no class.
  if (record->version == kSettingsVersion1) record->calibration.lensClass = 0;
  if (record->calibration.lensClass != lensClass) record->calibration = Recalibrate(clip);

  if (record->size < kSettingsSize && HostIsEditor()) {
    ShowPluginMessage(PluginMessage::kLimitedSettings);
  }
  clip.SetSettingsLevel(GetSettingsLevel(record->size, record->version).value());
  clip.SetCalibration(record->calibration);
  return record;
}

}  // namespace vyr
