#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "container/media_data_handler.h"
#include "decoding/audio/aac_audio_decoder.h"

namespace vyr {

// Hands out an AAC track as 16-bit PCM. A read that starts where the last one ended goes on with
// the same decoded stream; any other starts the decoder afresh.
class AacSampleReader {
 public:
  // `decoder` is initialised for the track and has decoded nothing yet.
  AacSampleReader(std::unique_ptr<PzcMediaDataHandler> track,
                  std::unique_ptr<HulAACAudioDecoder> decoder, size_t frameBytes);

  // Fills `destination`, a whole number of sample frames, from frame `start` (not negative) on,
  // with silence for what lies past the track's end.
  bool Read(int64_t start, std::span<uint8_t> destination);

 private:
  bool Seek(int64_t start);
  bool Refill();

  const std::unique_ptr<PzcMediaDataHandler> m_track;
  const std::unique_ptr<HulAACAudioDecoder> m_decoder;
  const size_t m_frameBytes;
  std::vector<uint8_t> m_accessUnit;
  std::vector<uint8_t> m_decoded;

  std::optional<int64_t> m_expectedStart = 0;  // nothing after a failure
  uint64_t m_firstUnit = 0;                    // since the decoder started afresh
  uint64_t m_nextUnit = 0;
  std::span<const uint8_t> m_unread;  // of m_decoded
  size_t m_bytesToSkip = 0;           // between the decoder's start and the read's
  bool m_decoderIsPrompt = false;     // it has been seen to answer a unit at once
};

}  // namespace vyr
