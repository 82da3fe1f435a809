/*
 * Serves frames and audio from an open clip. A frame request turns the host's time into an index
 * and tries the host's cache; on a miss it creates a host frame, lets the clip render into it and
 * adds it to the cache. Both kinds of request rely on what ImporterGetInfo left in the private
 * data, such as the ticks per frame, the suites and the sound description.
 */
#include "host/importer/importer_media.h"

#include <algorithm>
#include <utility>

#include "host/importer/importer_queries.h"

namespace vyr {
namespace {

constexpr int32_t kVideoStream = 0;

std::optional<int32_t> FrameIndexAt(const ImporterPrivateData& data, const ClipDescription& clip,
                                    int64_t time) {
  // The division picks the frame that covers the time: with 100 ticks per frame, time 250 gives
  // index 2. A still has 0 ticks, so it gets index 0 at any time and nothing is divided by zero.
  const int64_t index = data.ticksPerFrame > 0 ? time / data.ticksPerFrame : 0;
  if (index < 0 || index >= clip.frameCount) return std::nullopt;
  return static_cast<int32_t>(index);
}

// Fills the host's frame in the record's slot.
bool FillFrame(VR180Wrapper& clip, const FrameSuite& frames, const SourceVideoRecord& record,
               int32_t frameIndex) {
  FrameRequest request = {.kindA = record.requestKindA,
                          .kindB = record.requestKindB,
                          .frameIndex = frameIndex,
                          .size = {record.format->width, record.format->height}};
  if (frames.getPixels(*record.frame, kFrameWriteAccess, &request.pixels) != kHostSuccess ||
      frames.getRowBytes(*record.frame, &request.rowBytes) != kHostSuccess || !request.pixels) {
    return false;
  }
  // Applied before the read, so that this frame is rendered with the settings that came with its
  // own request.
  if (record.settings && record.settingsLength > 0) {
    clip.ApplySettings(record.settings, static_cast<size_t>(record.settingsLength));
  }
  return clip.ReadFrame(request);
}

bool RenderNewFrame(VR180Wrapper& clip, const ImporterSuites& suites,
                    const SourceVideoRecord& record, int32_t frameIndex) {
  FrameFormat& format = *record.format;
  // A size of 0 by 0 asks for the full size, which is written back into the host's format record.
  // A single zero, as in 1920 by 0, is refused below.
  if (format.width == 0 && format.height == 0) {
    const PictureSize full = clip.Description().GetOutputSize().value();
    format.width = full.width;
    format.height = full.height;
  }
  if (format.width <= 0 || format.height <= 0 || !suites.frameCreator || !suites.frame) {
    return false;
  }

  const FrameBounds bounds = {0, 0, format.width, format.height};
  if (suites.frameCreator->create(record.frame, kFrameWriteAccess, format.pixelFormat, &bounds) !=
      kHostSuccess) {
    return false;
  }
  if (FillFrame(clip, *suites.frame, record, frameIndex)) return true;
  // The slot is cleared before the frame is disposed of, so the host is not left with a pointer to
  // a freed frame.
  suites.frame->dispose(std::exchange(*record.frame, nullptr));
  return false;
}

}  // namespace

ImporterResult ImporterGetSourceVideo(ImporterPrivateData& data, const SourceVideoRecord& record) {
  VR180Wrapper* clip = data.OpenClip();
  if (!clip || !data.suites || !record.format || !record.frame) return kImporterFailure;
  const auto frameIndex = FrameIndexAt(data, clip->Description(), record.time);
  if (!frameIndex || record.format->pixelFormat != GetHostPixelFormat(clip->Description())) {
    return kImporterFailure;
  }

  // The lookup and the add use the same id, stream, index and settings, so a frame is filed under
  // what it was rendered with. Without the cache suite the frame is simply rendered.
  const auto& cache = data.suites->frameCache;
  if (cache && cache->find(data.importerId, kVideoStream, *frameIndex, 1, record.format,
                           record.frame, record.settings, record.settingsLength) == kHostSuccess) {
    return kImporterSuccess;
  }
  if (!RenderNewFrame(*clip, *data.suites, record, *frameIndex)) return kImporterFailure;
  if (!cache) return kImporterSuccess;
  return static_cast<ImporterResult>(cache->add(data.importerId, kVideoStream, *record.frame,
                                                *frameIndex, record.settings,
                                                record.settingsLength));
}

ImporterResult ImporterGetAudio(ImporterPrivateData& data, const AudioRecord& record) {
  VR180Wrapper* clip = data.OpenClip();
  // The host's buffers are for the sound it was told of, which a replaced file may no longer have.
  if (!clip || clip->Description().sound != data.description.sound) return kImporterFailure;

  const int64_t total = data.description.sound.value_or(ClipSound{}).totalSamples;
  // A negative start continues after the last successful read. The range is held inside the clip:
  // of 1000 samples, a start of 900 with a count of 300 gives 100, and a start of 1200 gives none.
  const int64_t start = std::min(record.start < 0 ? data.lastAudioPosition : record.start, total);
  const int64_t count = std::min(int64_t{record.count}, total - start);
  if (!clip->ReadAudio(start, static_cast<size_t>(count), record.buffers)) return kImporterFailure;
  // Moved only after a successful read, so a continued request that failed can be repeated from
  // the same position.
  data.lastAudioPosition = start + count;
  return kImporterSuccess;
}

}  // namespace vyr
