#pragma once

#include <cstdint>

#include "decoding/audio/media_foundation_transform.h"

namespace vyr {

inline constexpr int64_t kSamplesPerAccessUnit = 1024;

struct AACFormat {
  uint32_t bitsPerSample = 16;
  uint32_t sampleRate = 48000;
  uint32_t channels = 2;
  uint32_t payloadType = 0;  // raw access units

  // 16 bits, 44100 or 48000 Hz, and 1, 2 or 6 channels.
  bool IsValid() const;
  uint32_t FrameBytes() const { return channels * bitsPerSample / 8; }
};

// The system's transform, set up for AAC LC.
class KroMediaFoundationAACAudioDecoder final : public KroMediaFoundationTransform {
 public:
  explicit KroMediaFoundationAACAudioDecoder(std::unique_ptr<platform::AacTransform> transform)
      : KroMediaFoundationTransform(std::move(transform)) {}

  // Only mono and stereo can be decoded.
  MediaResult SetFormat(const AACFormat& format);
  const AACFormat& GetFormat() const { return m_format; }

  // Feeds the access unit whose number is `tag`, or drains for no bytes, and collects the outputs.
  MediaResult DecodeStep(int64_t tag, std::span<const uint8_t> bytes, const OutputHandler& handler);

 private:
  MediaResult SetInputType() override;
  MediaResult SetOutputType() override;
  platform::AccessUnit CreateAccessUnitSample(int64_t tag, std::span<const uint8_t> bytes) const;

  AACFormat m_format;
};

// Null when the system has no AAC decoder.
std::unique_ptr<KroMediaFoundationAACAudioDecoder> CreateAACAudioDecoder();

}  // namespace vyr
