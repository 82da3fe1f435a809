#pragma once

#include <memory>
#include <vector>

#include "container/media_data_handler.h"

namespace vyr {

// Hands out an uncompressed track as it is stored. A failed read leaves silence.
class PcmSampleReader {
 public:
  PcmSampleReader(std::unique_ptr<PzcMediaDataHandler> track, size_t frameBytes);

  // Fills `destination`, a whole number of sample frames, from frame `start` (not negative) on,
  // with silence for what lies past the track's end.
  bool Read(int64_t start, std::span<uint8_t> destination);

 private:
  size_t ReadPart(uint64_t frame, std::span<uint8_t> destination);

  std::unique_ptr<PzcMediaDataHandler> m_track;
  size_t m_frameBytes;
  // A sample of the track is as a rule one frame, but may be a packet of several.
  uint64_t m_framesPerSample;
  std::vector<uint8_t> m_packet;
};

}  // namespace vyr
