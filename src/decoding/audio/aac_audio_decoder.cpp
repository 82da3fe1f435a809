#include "decoding/audio/aac_audio_decoder.h"

#include <algorithm>

#include "container/byte_reader.h"

namespace vyr {
namespace {

AACFormat ReadFormat(ByteSpan sampleEntry) {
  constexpr size_t kChannelCountOffset = 24;
  ByteReader entry(sampleEntry);
  AACFormat format;
  format.channels = entry.Skip(kChannelCountOffset).U16();
  format.bitsPerSample = entry.U16();
  entry.Skip(4);                          // compression id, packet size
  format.sampleRate = entry.U32() >> 16;  // 16.16 fixed point
  return entry.Ok() ? format : AACFormat();
}

}  // namespace

bool HulAACAudioDecoderImpl::Init(std::span<const uint8_t> sampleEntry, OutputCallback callback) {
  m_callback = std::move(callback);
  const AACFormat format = ReadFormat(sampleEntry);
  return m_transform && format.IsValid() && m_transform->SetFormat(format) >= 0;
}

std::optional<size_t> HulAACAudioDecoderImpl::Decode(int64_t tag,
                                                     std::span<const uint8_t> accessUnit,
                                                     std::span<uint8_t> output) {
  size_t written = 0;
  const bool decoded = Step(tag, accessUnit, [&](std::span<const uint8_t> pcm, int64_t) {
    if (pcm.size() > output.size() - written) return;
    std::ranges::copy(pcm, output.begin() + written);
    written += pcm.size();
  });
  return decoded ? std::optional(written) : std::nullopt;
}

bool HulAACAudioDecoderImpl::DecodeWithCallback(int64_t tag, std::span<const uint8_t> accessUnit) {
  return Step(tag, accessUnit, m_callback);
}

bool HulAACAudioDecoderImpl::Flush() { return m_transform && m_transform->Flush() >= 0; }

bool HulAACAudioDecoderImpl::Step(int64_t tag, std::span<const uint8_t> accessUnit,
                                  const OutputCallback& receiver) {
  const auto handOn = [&](std::span<const uint8_t> pcm) {
    if (receiver) receiver(pcm, m_samplesDecoded);
    m_samplesDecoded += std::ssize(pcm) / m_transform->GetFormat().FrameBytes();
  };
  return m_transform && m_transform->DecodeStep(tag, accessUnit, handOn) >= 0;
}

}  // namespace vyr
