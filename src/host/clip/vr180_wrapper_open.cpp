// How a clip is opened and closed.
#include "decoding/sync_decoder_mc.h"
#include "foundation/host_environment.h"
#include "host/clip/calibration_source.h"
#include "host/clip/clip_admission.h"
#include "host/clip/video_track.h"
#include "host/clip/vr180_wrapper.h"
#include "host/startup/importer_startup.h"
#include "host/startup/module_facts.h"
#include "optra/gpu/engine_factory.h"

namespace vyr {
namespace {

// Judges by the extension alone; the content is examined only when the file is opened.
ClipKind KindOfPath(std::u16string_view path) {
  const MediaFileKind kind = GetFileKindFromExtension(path);
  if (kind == MediaFileKind::kMp4) return ClipKind::kMovie;
  return kind == MediaFileKind::kJpeg ? ClipKind::kStill : ClipKind::kNone;
}

}  // namespace

// Settings usage is counted up to the end of the clip's life, so the usage survey goes out here
// rather than in Open.
VR180Wrapper::~VR180Wrapper() {
  if (m_survey.sendAtClose) SendClipUsageSurvey(GetModuleFacts().version, m_survey);
  ReleaseParts();
}

// m_opened is set last, so IsOpen answers false after a refusal at any step. Refusals before
// OpenParts need no release, as no part exists yet.
bool VR180Wrapper::Open(const std::u16string& path, ClipPurpose purpose) {
  const auto environment = GetImporterEnvironment();
  m_path = path;
  m_description.kind = KindOfPath(path);
  if (!environment || !m_description.HasPicture()) return false;

  // The host's details go in before the clip is admitted, so the record has them even when the
  // clip is refused.
  m_survey.pluginType = "Premiere Pro";
  m_survey.parentAppName = GetModuleFacts().hostFileName;
  m_survey.parentAppVersion = GetModuleFacts().hostVersion;

  const auto manager = CreateInformationManager(path);
  const auto lens = AdmitClip(*manager);
  if (!lens) return false;
  m_description.lens = *lens;

  // A failure can come after some parts were made, for instance a decoder whose engine was then
  // refused, so they are all released.
  if (!OpenParts(*manager, purpose, environment->gpuAllowed)) {
    ReleaseParts();
    return false;
  }
  m_survey.openedForUse = purpose == ClipPurpose::kUse;
  // Has to follow OpenParts, which settles whether m_surveyKind is a movie, a movie with audio or
  // a still.
  BuildClipSurveyRecord(m_survey, *manager, m_surveyKind);
  m_opened = true;
  return true;
}

// The source comes first because it fills in the description: CreateEngine compares the engine's
// input size with sourceSize and builds the renderer from the result.
bool VR180Wrapper::OpenParts(InformationManager& manager, ClipPurpose purpose, bool gpuAllowed) {
  const bool hasSource = m_description.kind == ClipKind::kMovie
                             ? OpenMovie(manager.GetVideoInfo(), purpose)
                             : OpenStill(manager);
  // The source's opener has already noted what counts as a read error. A failed decoder does; an
  // unsupported video track does not.
  if (!hasSource) return false;
  if (!m_description.GetOutputSize() || !CreateEngine(purpose, gpuAllowed)) return FailClipRead();
  return true;
}

bool VR180Wrapper::FailClipRead() {
  m_survey.errors.clipRead = true;
  return false;
}

bool VR180Wrapper::OpenMovie(const BasicVideoInfo& video, ClipPurpose purpose) {
  QnpStreamInfo recording;
  if (!recording.Open({m_path}) || !ConfigureVideoTrack(recording, m_description)) return false;

  // Calibration chooses the pixel format from the video information. Otherwise the bit depth
  // decides: 8 gives kYuy2Pixels, 10 gives kV216Pixels, and a depth such as 12 is refused.
  if (purpose == ClipPurpose::kCalibration) {
    const CalibrationSource source = ChooseCalibrationSource(video);
    m_description.sourceFourCC = source.fourCC;
    m_lutColorType = source.colorType;
  } else if (m_description.bitDepth == 8) {
    m_description.sourceFourCC = kYuy2Pixels;
  } else if (m_description.bitDepth == 10) {
    m_description.sourceFourCC = kV216Pixels;
  } else {
    return false;
  }
  if (!CreateDecoder(recording)) return FailClipRead();
  CreateAudioReader(recording);
  return true;
}

bool VR180Wrapper::OpenStill(const InformationManager& manager) {
  const BasicStillInfo still = manager.GetStillInfo();
  if (!manager.GetFileInfo().opened || !still.present) return FailClipRead();

  // These assignments do for a still what ConfigureVideoTrack does for a movie. They must precede
  // SetupStill, which copies the size and colour space.
  m_description.codec = BoxCode("jpeg");
  m_description.bitDepth = 8;
  m_description.sourceSize = {static_cast<int32_t>(still.width),
                              static_cast<int32_t>(still.height)};
  m_description.sourceFourCC = kRgb24Pixels;
  m_description.frameCount = 1;
  m_description.colour.fullRange = true;
  m_description.stillColorSpace = still.colorSpace;
  m_surveyKind = SurveyClipKind::kStill;
  m_still = StillSource::SetupStill(m_path, m_description);
  if (!m_still) return FailClipRead();
  return true;
}

// A throw raises displayProcess, and the false answer then makes OpenMovie raise clipRead too. A
// plain failure raises clipRead alone.
bool VR180Wrapper::CreateDecoder(QnpStreamInfo& recording) try {
  auto decoder = std::make_unique<CSyncDecoder_MC>();
  // Init must succeed before the emplace, as MovieSource asks the decoder for its buffer size on
  // construction. A size of 0 means that the format cannot be delivered.
  return decoder->Init(recording, GetModuleFacts().libraryFolder) &&
         m_movie.emplace(std::move(decoder), m_description.sourceFourCC).PictureBytes() != 0;
} catch (...) {
  m_survey.errors.displayProcess = true;
  return false;
}

// The pictures are worth having even when the sound is not to be had.
void VR180Wrapper::CreateAudioReader(QnpStreamInfo& recording) try {
  // Finding tracks is enough for the survey to say that the movie has audio, even if no reader can
  // be opened; the description gets its sound only from a reader.
  const auto tracks = ConfigureAudioTrack(recording);
  if (!tracks) return;
  m_surveyKind = SurveyClipKind::kMovieWithAudio;
  m_audio = ClipAudio::Open(recording, *tracks);
  if (m_audio) m_description.sound = m_audio->Sound();
} catch (...) {
  m_survey.errors.audioProcess = true;
}

bool VR180Wrapper::CreateEngine(ClipPurpose purpose, bool gpuAllowed) {
  m_engine = CreateOptraEngine(m_path, GetWorkerCount(), gpuAllowed);
  // The engine learns the size by itself, and would read outside pictures of any other.
  const InputGeometry input = m_engine->GetInputSize();
  if (PictureSize{input.width, input.height} != m_description.sourceSize) return false;

  // No renderer is made for calibration, so ReadFrame must not be called on such a clip.
  if (purpose == ClipPurpose::kCalibration) return m_engine->SetRGBFormat(EPixelFormat::kRgb24);
  m_renderer = FrameRenderer::Create(*m_engine, m_description);
  return m_renderer != nullptr;
}

// The renderer goes before the engine that it refers to. Resetting a part that was never made does
// nothing, so this also suits a half-finished Open. The description and the survey record are
// kept.
void VR180Wrapper::ReleaseParts() {
  m_renderer.reset();
  m_engine.reset();
  m_movie.reset();
  m_still.reset();
  m_audio.reset();
  m_opened = false;
}

}  // namespace vyr
