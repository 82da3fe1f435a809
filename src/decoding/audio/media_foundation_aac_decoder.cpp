#include "decoding/audio/media_foundation_aac_decoder.h"

#include <array>

namespace vyr {
namespace {

constexpr int64_t kTicksPerSecond = 10'000'000;

using UserData = std::array<uint8_t, platform::kAacUserDataHeaderSize + 2>;

// 16-bit payload type, 16-bit profile and level, 8 zero bytes, then the AudioSpecificConfig:
// 5 bits of object type, 4 of rate index and 4 of channel count.
UserData MakeUserData(const AACFormat& format) {
  constexpr uint8_t kNoProfileSpecified = 0xFE;
  constexpr uint32_t kLowComplexity = 2;
  const uint32_t rateIndex = format.sampleRate == 48000 ? 3 : 4;
  const uint32_t config = kLowComplexity << 11 | rateIndex << 7 | format.channels << 3;
  UserData data = {0, 0, kNoProfileSpecified};
  data[platform::kAacUserDataHeaderSize] = static_cast<uint8_t>(config >> 8);
  data[platform::kAacUserDataHeaderSize + 1] = static_cast<uint8_t>(config);
  return data;
}

}  // namespace

bool AACFormat::IsValid() const {
  return bitsPerSample == 16 && (sampleRate == 44100 || sampleRate == 48000) &&
         (channels == 1 || channels == 2 || channels == 6) && payloadType < 2;
}

MediaResult KroMediaFoundationAACAudioDecoder::SetFormat(const AACFormat& format) {
  m_format = format;
  return Reinit();
}

MediaResult KroMediaFoundationAACAudioDecoder::DecodeStep(int64_t tag,
                                                          std::span<const uint8_t> bytes,
                                                          const OutputHandler& handler) {
  const MediaResult result =
      bytes.empty() ? Drain() : ProcessInput(CreateAccessUnitSample(tag, bytes));
  return result < 0 ? result : ProcessOutputLoop(handler);
}

MediaResult KroMediaFoundationAACAudioDecoder::SetInputType() {
  if (!m_format.IsValid() || m_format.channels > 2) return platform::kMediaTypeNotSet;
  return m_transform->SetInputType(m_format.sampleRate, m_format.channels, MakeUserData(m_format));
}

MediaResult KroMediaFoundationAACAudioDecoder::SetOutputType() {
  return m_transform->SetOutputType(m_format.sampleRate, m_format.channels);
}

platform::AccessUnit KroMediaFoundationAACAudioDecoder::CreateAccessUnitSample(
    int64_t tag, std::span<const uint8_t> bytes) const {
  constexpr int64_t kUnitTicksAtOneHertz = kSamplesPerAccessUnit * kTicksPerSecond;
  return {.bytes = bytes,
          .time = tag * kUnitTicksAtOneHertz / m_format.sampleRate,
          .duration = kUnitTicksAtOneHertz / m_format.sampleRate};
}

std::unique_ptr<KroMediaFoundationAACAudioDecoder> CreateAACAudioDecoder() {
  auto transform = platform::CreateAacTransform();
  if (!transform) return nullptr;
  return std::make_unique<KroMediaFoundationAACAudioDecoder>(std::move(transform));
}

}  // namespace vyr
