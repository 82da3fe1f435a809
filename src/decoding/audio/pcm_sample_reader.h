#pragma once

#include <memory>
#include <vector>

#include "container/media_data_handler.h"
#include "decoding/audio/sample_reader.h"

namespace vyr {

// Hands out an uncompressed track as it is stored. A failed read leaves silence.
class PcmSampleReader final : public SampleReader {
 public:
  PcmSampleReader(std::unique_ptr<PzcMediaDataHandler> track, size_t frameBytes);

  bool Read(int64_t start, std::span<uint8_t> destination) override;

 private:
  size_t ReadPart(uint64_t frame, std::span<uint8_t> destination);

  const std::unique_ptr<PzcMediaDataHandler> m_track;
  const size_t m_frameBytes;
  // A sample of the track is as a rule one frame, but may be a packet of several.
  const uint64_t m_framesPerSample;
  std::vector<uint8_t> m_packet;
};

}  // namespace vyr
