#include "platform/aac_transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace vyr::platform {
namespace {

struct AvDeleter {
  void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
template <typename T>
using AvPtr = std::unique_ptr<T, AvDeleter>;

int16_t ToPcm16(float sample) {
  constexpr float kFullScale = 32768;
  const float scaled = std::fmin(std::fmax(sample * kFullScale, -kFullScale), kFullScale - 1);
  return static_cast<int16_t>(std::lrint(scaled));
}

// `frame` holds one plane of floats per channel.
void Interleave(const AVFrame& frame, std::vector<uint8_t>& pcm) {
  const int channels = frame.ch_layout.nb_channels;
  pcm.resize(sizeof(int16_t) * channels * frame.nb_samples);
  uint8_t* out = pcm.data();
  for (int i = 0; i < frame.nb_samples; ++i) {
    for (int channel = 0; channel < channels; ++channel, out += sizeof(int16_t)) {
      const int16_t sample = ToPcm16(reinterpret_cast<const float*>(frame.data[channel])[i]);
      std::memcpy(out, &sample, sizeof sample);
    }
  }
}

class LibavAacTransform final : public AacTransform {
 public:
  explicit LibavAacTransform(const AVCodec& codec) : m_codec(codec) {}

  MediaResult QueryCodecApi() override { return kMediaOk; }
  MediaResult InitStreams() override { return kMediaOk; }
  MediaResult GetOutputStatus() override { return kMediaNotImplemented; }

  MediaResult SetInputType(uint32_t /*sampleRate*/, uint32_t /*channels*/,
                           std::span<const uint8_t> userData) override {
    if (userData.size() <= kAacUserDataHeaderSize) return kMediaFailed;
    m_config.assign(userData.begin() + kAacUserDataHeaderSize, userData.end());
    return OpenDecoder();
  }

  MediaResult SetOutputType(uint32_t /*sampleRate*/, uint32_t channels) override {
    m_channels = static_cast<int>(channels);
    return m_context ? kMediaOk : kMediaTypeNotSet;
  }

  MediaResult GetStreamInfo(OutputStreamInfo& output) override {
    output = {.flags = OutputStreamInfo::kProvidesSamples};
    return kMediaOk;
  }

  // The decoder holds no output back, so there is nothing to drain. A flush takes a new decoder,
  // because libavcodec's own keeps the window shape and the noise generator.
  MediaResult ProcessMessage(TransformMessage message) override {
    if (!m_context) return kMediaTypeNotSet;
    return message == TransformMessage::kFlush ? OpenDecoder() : kMediaOk;
  }

  MediaResult ProcessInput(const AccessUnit& unit) override {
    if (!m_context) return kMediaTypeNotSet;
    const AvPtr<AVPacket> packet(av_packet_alloc());
    if (!packet || av_new_packet(packet.get(), static_cast<int>(unit.bytes.size())) < 0) {
      return kMediaFailed;
    }
    std::copy(unit.bytes.begin(), unit.bytes.end(), packet->data);
    return avcodec_send_packet(m_context.get(), packet.get()) < 0 ? kMediaFailed : kMediaOk;
  }

  MediaResult ProcessOutput(const OutputStreamInfo& /*stream*/,
                            std::vector<uint8_t>& pcm) override {
    if (!m_context) return kMediaTypeNotSet;
    const AvPtr<AVFrame> frame(av_frame_alloc());
    if (!frame) return kMediaFailed;
    const int result = avcodec_receive_frame(m_context.get(), frame.get());
    if (result == AVERROR(EAGAIN)) return kMediaNeedMoreInput;
    if (result < 0 || frame->format != AV_SAMPLE_FMT_FLTP ||
        frame->ch_layout.nb_channels != m_channels) {
      return kMediaFailed;
    }
    Interleave(*frame, pcm);
    return kMediaOk;
  }

 private:
  MediaResult OpenDecoder() {
    AvPtr<AVCodecContext> context(avcodec_alloc_context3(&m_codec));
    if (!context) return kMediaFailed;
    context->log_level_offset = AV_LOG_TRACE;  // the host's console is not ours to write on
    context->extradata =
        static_cast<uint8_t*>(av_mallocz(m_config.size() + AV_INPUT_BUFFER_PADDING_SIZE));
    if (!context->extradata) return kMediaFailed;
    std::copy(m_config.begin(), m_config.end(), context->extradata);
    context->extradata_size = static_cast<int>(m_config.size());
    if (avcodec_open2(context.get(), &m_codec, nullptr) < 0) return kMediaFailed;
    m_context = std::move(context);
    return kMediaOk;
  }

  const AVCodec& m_codec;
  std::vector<uint8_t> m_config;  // AudioSpecificConfig
  int m_channels = 0;
  AvPtr<AVCodecContext> m_context;
};

}  // namespace

std::unique_ptr<AacTransform> CreateAacTransform() {
  const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_AAC);
  return codec ? std::make_unique<LibavAacTransform>(*codec) : nullptr;
}

}  // namespace vyr::platform
