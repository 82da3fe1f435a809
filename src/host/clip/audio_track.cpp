#include "host/clip/audio_track.h"

#include <algorithm>
#include <utility>

#include "container/codec/aac_entry.h"

namespace vyr {
namespace {

struct SoundTrack {
  bool readable = false;
  FourCC format = 0;
  uint32_t channels = 0;
  float sampleRate = 0;
  uint32_t bitsPerSample = 0;
  uint32_t bytesPerPacket = 0;
  uint32_t bytesPerSecond = 0;
  uint32_t maxSampleSize = 0;
  uint32_t recordCount = 0;
  int64_t totalSamples = 0;

  bool operator==(const SoundTrack&) const = default;
};

bool IsAacEntry(ByteSpan entry) {
  constexpr size_t kSmallestEntry = 52;  // the fixed part and the start of an 'esds' box
  ByteReader header(entry);
  return entry.size() >= kSmallestEntry && header.U32() <= entry.size() &&
         header.U32() == kAacFormat && QnpAACEntry().Parse(entry);
}

bool IsReadable(FourCC format, const PzcDescriptor& descriptor) {
  if (format != kAacFormat) return format == kTwosFormat || format == kIpcmFormat;
  const auto entry = descriptor.GetProperty(PZC_PROP_RAW);
  return entry && IsAacEntry(entry->GetBytes());
}

// None when they are too many to count.
std::optional<int64_t> CountSamples(const PzcMediaStreamInfo& stream) {
  if (const uint32_t delta = stream.GetConstantSampleDelta(0)) {
    int64_t total = 0;
    if (__builtin_mul_overflow(delta, stream.GetSampleCount(), &total)) return std::nullopt;
    return total;
  }
  // The packets differ in length, as when the last one is cut short: the index knows their end.
  const uint64_t recordCount = stream.GetSampleRecordCount();
  const auto last = recordCount > 0 ? stream.GetSampleByIndex(recordCount - 1) : std::nullopt;
  return last ? std::max<int64_t>(last->decodeTime + last->duration, 0) : 0;
}

// None for a stream that is missing, holds no sound or is too long to count.
std::optional<SoundTrack> ReadSoundTrack(const PzcStreamInfo& recording, uint32_t streamIndex) {
  const auto stream = recording.GetMediaStreamInfo(streamIndex);
  const auto descriptor = stream ? stream->GetDescriptor(0) : nullptr;
  const auto* sound = descriptor ? descriptor->As<PzcSoundDescriptor>() : nullptr;
  if (!sound) return std::nullopt;

  const auto totalSamples = CountSamples(*stream);
  const uint64_t recordCount = stream->GetSampleRecordCount();
  if (!totalSamples || !std::in_range<uint32_t>(recordCount)) return std::nullopt;

  const PzcFraction rate = sound->GetSampleRate();
  return SoundTrack{
      .readable = IsReadable(sound->GetFormat(), *descriptor),
      .format = sound->GetFormat(),
      .channels = sound->GetChannelCount(),
      .sampleRate = static_cast<float>(rate.numerator) / static_cast<float>(rate.denominator),
      .bitsPerSample = sound->GetSampleSize(),
      .bytesPerPacket = sound->GetBytesPerPacket(),
      .bytesPerSecond = sound->GetBytesPerSecond(),
      .maxSampleSize = stream->GetMaxSampleSize(),
      .recordCount = static_cast<uint32_t>(recordCount),
      .totalSamples = *totalSamples};
}

}  // namespace

std::optional<AudioTracks> ConfigureAudioTrack(const PzcStreamInfo& recording) {
  std::optional<SoundTrack> first;
  uint32_t trackCount = 0;
  bool lastIsReadable = false;
  for (uint32_t position = 0; position < kMostSoundTracks; ++position) {
    const auto track = ReadSoundTrack(recording, kFirstSoundStream + position);
    if (!track) break;
    lastIsReadable = track->readable;
    if (!first && track->readable) first = track;
    // The reader takes the streams from the first on, so one behind a different track is out of
    // its reach: counting it would have the different one read in its place.
    if (first == track && position == trackCount) ++trackCount;
  }
  if (!lastIsReadable || trackCount == 0) return std::nullopt;
  return AudioTracks{.format = {.format = first->format,
                                .maxSampleSize = first->maxSampleSize,
                                .recordCount = first->recordCount,
                                .bitsPerSample = first->bitsPerSample,
                                .sampleRate = first->sampleRate,
                                .channels = first->channels,
                                .trackCount = trackCount},
                     .totalSamples = first->totalSamples};
}

}  // namespace vyr
