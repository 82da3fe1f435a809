#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "abi/settings_record.h"
#include "clipinfo/information_manager.h"
#include "colour/lut_converter.h"
#include "host/clip/applied_settings.h"
#include "host/clip/clip_audio.h"
#include "host/clip/clip_description.h"
#include "host/clip/frame_renderer.h"
#include "host/clip/frame_request.h"
#include "host/clip/movie_source.h"
#include "host/clip/still_source.h"
#include "host/stored_settings.h"
#include "survey/clip_survey_record.h"

namespace vyr {

enum class ClipPurpose {
  kUse,          // to serve frames and audio
  kCalibration,  // for RunAutoCalibration alone, which needs frames in another pixel format
};

// One clip file: its picture source, its sound, its engine and its settings. It takes no lock, as
// the host makes the calls for one file one at a time. What goes wrong is noted for the survey.
class VR180Wrapper {
 public:
  VR180Wrapper() = default;
  VR180Wrapper(const VR180Wrapper&) = delete;
  VR180Wrapper& operator=(const VR180Wrapper&) = delete;
  ~VR180Wrapper();

  // Call once, after InitImporter. An unsupported clip from one of the maker's lenses is explained
  // to the user. The operations below SendClipSurveyIfAny are for an open clip.
  bool Open(const std::u16string& path, ClipPurpose purpose);
  bool IsOpen() const { return m_opened; }
  void SendClipSurveyIfAny() const;

  const std::u16string& Path() const { return m_path; }
  const ClipDescription& Description() const { return m_description; }
  // Null for a movie, and for a still in an unknown colour space.
  const IccProfile* ColorProfile() const { return m_still ? m_still->Profile() : nullptr; }

  // What the decoded-frame cache holds when it is full; 0 for a still.
  uint64_t FrameCacheBytes() const;
  void EnableFrameCache();

  // Which clips a calibration can be shared between: 1 for lens types 1 and 2, 0 for lens type 3,
  // -1 for a single lens.
  std::optional<int32_t> GetLensClass() const;

  // Replaces `result` with a valid one, or leaves it as it is. A single lens has nothing to
  // calibrate and gets an empty result.
  void RunAutoCalibration(CalibrationResult& result);

  void SetCalibration(const CalibrationResult& result) { m_settings.record.calibration = result; }
  void SetSettingsLevel(SettingsLevel level);

  // Makes a record of the host the settings of the frames that follow. One that cannot be read
  // switches every setting off.
  void ApplySettings(const void* storedRecord, size_t length);

  // Fills the request's frame; false when the frame cannot be decoded or rendered.
  bool ReadFrame(const FrameRequest& request);

  // Fills one buffer for each channel of Description().sound.
  bool ReadAudio(int64_t start, size_t count, float* const* buffers);

 private:
  bool OpenParts(InformationManager& manager, ClipPurpose purpose, bool gpuAllowed);
  bool OpenMovie(const BasicVideoInfo& video, ClipPurpose purpose);
  bool OpenStill(const InformationManager& manager);
  bool CreateDecoder(QnpStreamInfo& recording);
  void CreateAudioReader(QnpStreamInfo& recording);
  bool CreateEngine(ClipPurpose purpose, bool gpuAllowed);
  bool FailClipRead();  // notes the error for the survey and answers false
  void ReleaseParts();

  bool RenderMovieFrame(const FrameRequest& request);
  bool RenderStillFrame(const FrameRequest& request);
  bool Render(const uint8_t* source, const FrameRequest& request);

  std::u16string m_path;
  bool m_opened = false;
  ClipDescription m_description;

  std::optional<MovieSource> m_movie;
  std::optional<StillSource> m_still;
  std::unique_ptr<ClipAudio> m_audio;
  std::unique_ptr<KroOptraIF> m_engine;
  std::unique_ptr<FrameRenderer> m_renderer;  // uses the engine
  LutColorType m_lutColorType = LutColorType::kNotChosen;

  AppliedSettings m_settings;
  SettingsLevel m_settingsLevel = SettingsLevel::kCurrent;

  SurveyClipKind m_surveyKind = SurveyClipKind::kMovie;
  ClipSurveyRecord m_survey;
};

}  // namespace vyr
