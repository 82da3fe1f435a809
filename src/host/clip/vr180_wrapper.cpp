// What an open clip serves.
#include "host/clip/vr180_wrapper.h"

#include <bit>

#include "host/clip/auto_calibration.h"
#include "host/startup/module_facts.h"

namespace vyr {
namespace {

// Runs a step of the pipeline. When it answers false or throws, `error` is raised.
bool Attempt(bool& error, auto step) {
  // Exceptions end here and count as a false answer. The flag is only ever raised, so one failure
  // stays on record through later successes.
  try {
    if (step()) return true;
  } catch (...) {
  }
  error = true;
  return false;
}

}  // namespace

// The qualifier selects the namespace's function; the bare name would find this member.
void VR180Wrapper::SendClipSurveyIfAny() const {
  vyr::SendClipSurveyIfAny(GetModuleFacts().version, m_survey);
}

// Counts the full capacity rather than what is cached now, so the amount is known before
// EnableFrameCache.
uint64_t VR180Wrapper::FrameCacheBytes() const {
  return m_movie ? DecodedFrameCache::kCapacity * m_movie->PictureBytes() : 0;
}

void VR180Wrapper::EnableFrameCache() {
  if (m_movie) m_movie->EnableCache();
}

std::optional<int32_t> VR180Wrapper::GetLensClass() const {
  constexpr int32_t kSingleLensClass = -1;
  return m_description.lens.isSingle ? kSingleLensClass : m_engine->GetLensClass();
}

void VR180Wrapper::RunAutoCalibration(CalibrationResult& result) {
  if (m_description.lens.isSingle) {
    result = {};
    return;
  }
  // Needs a clip opened for calibration, as that is where m_lutColorType is chosen and the engine
  // set to RGB24. `result` is first written after the check of `values`.
  Attempt(m_survey.errors.lensProcess, [&] {
    const auto values = m_movie ? CalibrateMovie(*m_engine, m_description, *m_movie, m_lutColorType)
                                : CalibrateStill(*m_engine, m_description, *m_still);
    if (!values) return false;
    result.valid = 1;
    result.values = std::bit_cast<decltype(result.values)>(*values);
    if (m_movie) result.lensClass = 0;  // whatever the lens: projects have it stored that way
    return true;
  });
}

void VR180Wrapper::SetSettingsLevel(SettingsLevel level) {
  m_settingsLevel = level;
  SetSurveySettingsLevel(m_survey, static_cast<int32_t>(level));
}

void VR180Wrapper::ApplySettings(const void* storedRecord, size_t length) {
  const auto record = ReadStoredSettings(storedRecord, length);
  m_settings.Adopt(record.value_or(VRSettingsRecord{}));
  // Only a readable record counts as usage. It is counted under the current level, so
  // SetSettingsLevel has to come first.
  if (record) {
    CountSettingsUsage(m_survey, m_settings.record, static_cast<int32_t>(m_settingsLevel));
  }
}

// A failed render raises two flags: Render sets lensProcess and answers false, which makes this
// Attempt set displayProcess. A failed decode sets displayProcess alone.
bool VR180Wrapper::ReadFrame(const FrameRequest& request) {
  return Attempt(m_survey.errors.displayProcess,
                 [&] { return m_movie ? RenderMovieFrame(request) : RenderStillFrame(request); });
}

bool VR180Wrapper::RenderMovieFrame(const FrameRequest& request) {
  const auto picture = m_movie->Read(request);
  // A damaged picture is still the best there is of footage that cannot be shot again.
  if (picture && picture->damaged) m_survey.errors.displayProcess = true;
  // The pixels are valid only until the source's next call, so rendering must finish before
  // another Read.
  return picture && Render(picture->pixels, request);
}

bool VR180Wrapper::RenderStillFrame(const FrameRequest& request) {
  const uint8_t* pixels = m_still->Pixels();
  return pixels && Render(pixels, request);
}

bool VR180Wrapper::Render(const uint8_t* source, const FrameRequest& request) {
  return Attempt(m_survey.errors.lensProcess,
                 [&] { return m_renderer->Render(source, m_settings, request); });
}

bool VR180Wrapper::ReadAudio(int64_t start, size_t count, float* const* buffers) {
  // A clip without an audio reader also answers false here and raises audioProcess.
  return Attempt(m_survey.errors.audioProcess,
                 [&] { return m_audio && m_audio->Read(start, count, buffers); });
}

}  // namespace vyr
