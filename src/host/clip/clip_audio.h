#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "decoding/audio_reader.h"
#include "host/clip/audio_track.h"
#include "host/clip/clip_description.h"
#include "host/clip/sample_converters.h"

namespace vyr {

// A movie's sound as the host takes it: one stereo track, or two to four mono tracks.
class ClipAudio {
 public:
  // Null for tracks of any other shape, and for samples that no converter fits. Throws when the
  // tracks should be readable and are not.
  static std::unique_ptr<ClipAudio> Open(QnpStreamInfo& recording, const AudioTracks& tracks);

  const ClipSound& Sound() const { return m_sound; }

  // Writes `count` samples from `start` on into each of the Sound().channels buffers.
  bool Read(int64_t start, size_t count, float* const* buffers);

 private:
  ClipSound m_sound;
  size_t m_bytesPerSample = 0;
  SampleConverter m_convert = nullptr;
  CAudioReader m_reader;
  std::vector<uint8_t> m_bytes;
};

}  // namespace vyr
