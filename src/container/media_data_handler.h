#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "container/media_stream_info.h"

namespace vyr {

// Reads the bytes of one stream's samples, from whichever file of the recording holds them. Each
// handler has its own open files and index, so separate handlers may be used on separate threads.
class PzcMediaDataHandler {
 public:
  virtual ~PzcMediaDataHandler() = default;

  virtual const PzcMediaStreamInfo& GetMediaStreamInfo() const = 0;

  uint32_t GetTimeScale() const { return GetMediaStreamInfo().GetTimeScale(); }
  uint32_t GetDuration() const { return GetMediaStreamInfo().GetDuration(); }
  uint32_t GetMaxSampleSize() const { return GetMediaStreamInfo().GetMaxSampleSize(); }
  uint64_t GetSampleCount() const { return GetMediaStreamInfo().GetSampleCount(); }

  // Of the record that holds the sample (for PCM, its chunk); 0 when there is none.
  int64_t GetSampleDuration(uint64_t sample) const {
    const auto record = GetMediaStreamInfo().GetSampleByNumber(sample);
    return record ? record->duration : 0;
  }
  int64_t GetSampleCompositionTime(uint64_t sample) const {
    const auto record = GetMediaStreamInfo().GetSampleByNumber(sample);
    return record ? record->compositionTime : 0;
  }

  // Reads `count` samples from `first`, or as many as the stream has left, back to back into
  // `buffer`, and answers the number of bytes. Answers nothing when `first` is outside the stream,
  // the samples do not fit or a file cannot be read; part of `buffer` may be written by then.
  virtual std::optional<uint32_t> ReadSamples(uint64_t first, uint32_t count,
                                              std::span<uint8_t> buffer) = 0;

  // Reads one whole record in the same way: a frame, an AAC access unit or a PCM chunk.
  virtual std::optional<uint32_t> ReadSample(uint64_t recordIndex, std::span<uint8_t> buffer) = 0;
};

}  // namespace vyr
