#pragma once

#include <functional>
#include <optional>

#include "decoding/audio/media_foundation_aac_decoder.h"

namespace vyr {

// Turns the access units of an 'mp4a' track into interleaved 16-bit PCM. One caller at a time.
class HulAACAudioDecoder {
 public:
  using OutputCallback = std::function<void(std::span<const uint8_t> pcm, int64_t samplesBefore)>;

  virtual ~HulAACAudioDecoder() = default;

  // Takes the format from the stored sample entry; one too short to tell means 48 kHz stereo.
  // The callback may be empty.
  virtual bool Init(std::span<const uint8_t> sampleEntry, OutputCallback callback) = 0;

  // Decodes the access unit whose number is `tag`, or drains for no bytes, and answers how many
  // bytes came out: none when the decoder lags, and none of an output that does not fit.
  virtual std::optional<size_t> Decode(int64_t tag, std::span<const uint8_t> accessUnit,
                                       std::span<uint8_t> output) = 0;
  // The same, with every output handed to the callback.
  virtual bool DecodeWithCallback(int64_t tag, std::span<const uint8_t> accessUnit) = 0;

  // Discards everything queued.
  virtual bool Flush() = 0;
};

class HulAACAudioDecoderImpl final : public HulAACAudioDecoder {
 public:
  // Without a transform, every operation fails.
  explicit HulAACAudioDecoderImpl(std::unique_ptr<KroMediaFoundationAACAudioDecoder> transform)
      : m_transform(std::move(transform)) {}

  bool Init(std::span<const uint8_t> sampleEntry, OutputCallback callback) override;
  std::optional<size_t> Decode(int64_t tag, std::span<const uint8_t> accessUnit,
                               std::span<uint8_t> output) override;
  bool DecodeWithCallback(int64_t tag, std::span<const uint8_t> accessUnit) override;
  bool Flush() override;

 private:
  bool Step(int64_t tag, std::span<const uint8_t> accessUnit, const OutputCallback& receiver);

  const std::unique_ptr<KroMediaFoundationAACAudioDecoder> m_transform;
  OutputCallback m_callback;
  int64_t m_samplesDecoded = 0;
};

}  // namespace vyr
