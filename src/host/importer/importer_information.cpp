/*
 * Turns an open clip's description into the host's file information and readies the private data
 * that later frame and audio requests read. The stored settings come first, because a refused
 * record ends the call before any suite is acquired or any picture is described. Picture, timing
 * and sound are then filled in that order, since the timing step may withdraw the video that the
 * picture step announced. The frame cache is reserved last: it needs the importer id and the
 * memory suite, and going without it does not fail the call.
 */
#include "host/importer/importer_information.h"

#include <algorithm>
#include <cstring>

#include "host/importer/importer_settings.h"
#include "host/startup/importer_startup.h"

namespace vyr {
namespace {

// In the host's own coding.
constexpr uint16_t kStillDepth = 32;
constexpr uint8_t kStillDepthCode = 7;
constexpr uint8_t kMovieDepthCode = 5;
constexpr uint8_t kStillCode = 2;
constexpr int32_t kFloatSampleCode = 6;
constexpr int32_t kEquirectangular = 1;

constexpr int32_t kViewDegrees = 180;

constexpr char16_t kSourceSettingsEffect[std::size(FileInformation{}.sourceSettingsEffect)] =
    u"AE.VyrVRSourceEffect";

// A rate that the host has a name for. Its ticks come from the host itself, not from a
// floating-point division.
struct KnownRate {
  int32_t timeScale;
  int32_t sampleDelta;
  HostFrameRate rate;
};

constexpr KnownRate kKnownRates[] = {
    {24000, 1000, HostFrameRate::k24},    {25000, 1000, HostFrameRate::k25},
    {50000, 1000, HostFrameRate::k50},    {24000, 1001, HostFrameRate::k23_976},
    {30000, 1001, HostFrameRate::k29_97}, {60000, 1001, HostFrameRate::k59_94},
};

// None for timing that no camera records.
std::optional<int64_t> GetTicksPerFrame(const AcquiredSuite<TimeSuite>& time,
                                        const ClipDescription& clip) {
  if (!time || clip.timeScale <= 0) return std::nullopt;
  // The frame rate is timeScale / sampleDelta, so 30000 over 1001 is about 29.97 frames per
  // second. Any other delta yields no ticks, and DescribeTiming then reports a file without video.
  if (clip.sampleDelta != 1000 && clip.sampleDelta != 1001) return std::nullopt;

  int64_t ticks = 0;
  for (const KnownRate& known : kKnownRates) {
    if (known.timeScale == clip.timeScale && known.sampleDelta == clip.sampleDelta) {
      if (time->getTicksPerFrame(known.rate, &ticks) != kHostSuccess) return std::nullopt;
      return ticks;
    }
  }
  // Rates outside the table are worked out: 30000 over 1000 gives the ticks of a second divided by
  // 30. The cast drops any fraction of a tick.
  if (time->getTicksPerSecond(&ticks) != kHostSuccess) return std::nullopt;
  const double framesPerSecond = static_cast<double>(clip.timeScale) / clip.sampleDelta;
  return static_cast<int64_t>(static_cast<double>(ticks) / framesPerSecond);
}

void DescribePicture(const ClipDescription& clip, FileInformation& information) {
  const bool isStill = clip.kind == ClipKind::kStill;
  const PictureSize size = clip.GetOutputSize().value();
  // The constant has as many elements as the field, so the copy brings the terminator and zeros
  // for the unused tail.
  std::memcpy(information.sourceSettingsEffect, kSourceSettingsEffect,
              sizeof kSourceSettingsEffect);
  information.hasVideo = 1;
  information.codec = clip.codec;
  information.width = size.width;
  information.height = size.height;
  information.depth = isStill ? kStillDepth : static_cast<uint16_t>(clip.bitDepth);
  information.depthCode = isStill ? kStillDepthCode : kMovieDepthCode;
  information.isStill = isStill;
  if (isStill) information.stillCode = kStillCode;
  information.pixelAspectNumerator = 1;
  information.pixelAspectDenominator = 1;
  information.fixed18 = 0;
  information.fixed98 = 1;

  information.projection = kEquirectangular;
  information.stereoLayout =
      clip.lens.isSingle ? HostStereoLayout::kMono : HostStereoLayout::kSideBySide;
  information.horizontalViewDegrees = kViewDegrees;
  information.verticalViewDegrees = kViewDegrees;
}

// Must run after DescribePicture. A still gets 0 ticks, which is a value, and so keeps its video;
// a movie without usable timing gets none, and its video flag and size are taken back.
void DescribeTiming(ImporterPrivateData& data, FileInformation& information) {
  const ClipDescription& clip = data.description;
  const auto ticks = clip.kind == ClipKind::kMovie ? GetTicksPerFrame(data.suites->time, clip) : 0;
  data.ticksPerFrame = ticks.value_or(0);
  if (!ticks) {
    information.hasVideo = 0;
    information.width = 0;
    information.height = 0;
    return;
  }
  information.timeScale = clip.timeScale;
  information.sampleDelta = clip.sampleDelta;
  // Multiplied in 64 bits and capped to what the field holds: 3,000,000 frames with a delta of
  // 1001 make 3,003,000,000, which is reported as 2,147,483,647.
  information.duration = static_cast<int32_t>(
      std::min<int64_t>(int64_t{clip.sampleDelta} * clip.frameCount, INT32_MAX));
}

void DescribeSound(const std::optional<ClipSound>& sound, FileInformation& information) {
  information.hasAudio = sound.has_value();
  if (!sound) return;
  information.audioChannels = sound->channels;
  information.audioSampleRate = sound->sampleRate;
  information.audioSampleCode = kFloatSampleCode;
  information.audioSamples = sound->totalSamples;
}

void FillFileInfo(ImporterPrivateData& data, FileInformation& information) {
  DescribePicture(data.description, information);
  DescribeTiming(data, information);
  DescribeSound(data.description.sound, information);
  information.fixed50 = 0;
  information.fixed54 = 1;
}

// Switches the clip's cache on only after the host has granted the memory. An early return leaves
// the flag untouched and enables nothing.
void ReserveFrameCache(ImporterPrivateData& data, VR180Wrapper& clip) {
  const auto& memory = data.suites->memoryManager;
  const uint64_t wanted = clip.FrameCacheBytes();
  uint64_t available = 0;
  if (!memory || memory->getAvailableBytes(&available) < 0) return;
  if (!HostIsEditor() || wanted == 0 || wanted > available) return;
  if (memory->reserve(data.importerId, wanted) != kHostSuccess) return;
  data.frameCacheReserved = true;
  clip.EnableFrameCache();
}

}  // namespace

ImporterResult ImporterGetInfo(ImporterPrivateData& data, FileInformation& information,
                               const SuiteAccess* suiteAccess, bool currentInterface) {
  information.fixed58 = 0;
  information.fixed194 = currentInterface ? 4 : 0;
  information.fixed214 = 0;

  VR180Wrapper* clip = data.OpenClip();
  const auto settings = clip ? AcceptStoredSettings(*clip, information.settings) : std::nullopt;
  if (!settings) return kImporterFailure;
  data.calibration = settings->calibration;
  data.settingsSize = settings->size;
  data.settingsVersion = settings->version;

  // Acquired once and kept, so a repeated request for information uses the same suites.
  if (!data.suites) data.suites.emplace(suiteAccess);
  data.importerId = information.importerId;
  // Audio requests with a negative start go on from here, so a new description sends them back to
  // the beginning.
  data.lastAudioPosition = 0;
  FillFileInfo(data, information);
  ReserveFrameCache(data, *clip);
  return kImporterSuccess;
}

}  // namespace vyr
