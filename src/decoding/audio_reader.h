// The audio samples of any range of a movie clip.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "container/stream_info.h"
#include "decoding/audio/aac_sample_reader.h"
#include "decoding/audio/pcm_sample_reader.h"

namespace vyr {

// A movie's sound tracks follow its video, which is stream 0.
inline constexpr uint32_t kFirstSoundStream = 1;
inline constexpr uint32_t kMostSoundTracks = 4;

// What the clip says of its sound. The reader takes sizes and counts from each track's own index.
struct AudioTrackFormat {
  FourCC format = 0;  // 'ipcm', 'twos' or 'mp4a'
  uint32_t maxSampleSize = 0;
  uint32_t recordCount = 0;
  uint32_t bitsPerSample = 0;
  float sampleRate = 0;
  uint32_t channels = 0;    // per track
  uint32_t trackCount = 0;  // 1 to 4, in the streams that follow the video
};

// One caller at a time.
class CAudioReader {
 public:
  // Fails for other formats, for a missing track and when AAC cannot be decoded. The reader does
  // not need `recording` afterwards.
  bool Open(const PzcStreamInfo& recording, const AudioTrackFormat& format);

  // Reads `count` sample frames from `start` on: for PCM track after track, as stored; for AAC the
  // first track, as interleaved little-endian 16-bit samples. What lies past the end is silence.
  // Fails when `destination` is too small. A failed read needs no cleaning up: the next one starts
  // afresh.
  bool ReadSamples(int64_t start, int64_t count, std::span<uint8_t> destination);

 private:
  bool OpenAacTrack(std::unique_ptr<PzcMediaDataHandler> track);
  bool ReadPCMSamples(int64_t start, size_t trackBytes, std::span<uint8_t> destination);
  bool ReadAACSamples(int64_t start, size_t trackBytes, std::span<uint8_t> destination);

  // An open reader has one or the other.
  std::vector<PcmSampleReader> m_pcmTracks;
  std::optional<AacSampleReader> m_aacTrack;
  size_t m_frameBytes = 0;  // of one track
};

}  // namespace vyr
