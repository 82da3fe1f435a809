/*
 * Serves a movie's sound as float samples, one buffer per channel. Open fixes the shape and the
 * converter once; Read then fetches raw bytes through the reader and has the converter spread them
 * over the host's buffers.
 */
#include "host/clip/clip_audio.h"

#include <stdexcept>

namespace vyr {
namespace {

struct ServedForm {
  FourCC format;
  uint32_t channelsPerTrack;
  uint32_t bitsPerSample;
  SampleConverter convert;
};

// All three fields must match exactly. AAC is listed by the form in which its samples reach the
// converter, 16-bit little-endian.
constexpr ServedForm kServedForms[] = {
    {kTwosFormat, 2, 16, ConvertPCM16BEStereoToFloat},
    {kTwosFormat, 1, 16, ConvertPCM16BEToFloat},
    {kAacFormat, 2, 16, ConvertPCM16LEStereoToFloat},
    {kIpcmFormat, 1, 24, ConvertPCM24BEToFloat},
};

SampleConverter ChooseConverter(const AudioTrackFormat& format) {
  for (const ServedForm& form : kServedForms) {
    if (form.format == format.format && form.channelsPerTrack == format.channels &&
        form.bitsPerSample == format.bitsPerSample) {
      return form.convert;
    }
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<ClipAudio> ClipAudio::Open(QnpStreamInfo& recording, const AudioTracks& tracks) {
  AudioTrackFormat format = tracks.format;
  // Two stereo tracks therefore give 2 channels, not 4.
  if (format.channels == 2) format.trackCount = 1;  // further stereo tracks are not served
  const uint32_t channels = format.channels * format.trackCount;
  const SampleConverter convert = ChooseConverter(format);
  // A lone mono track has a converter but makes only 1 channel, so it is refused here.
  if (!convert || channels < 2) return nullptr;

  auto audio = std::make_unique<ClipAudio>();
  audio->m_sound = {static_cast<int32_t>(channels), format.sampleRate, tracks.totalSamples};
  audio->m_bytesPerSample = format.bitsPerSample / 8;
  audio->m_convert = convert;
  if (!audio->m_reader.Open(recording, format)) throw std::runtime_error("unreadable sound track");
  return audio;
}

bool ClipAudio::Read(int64_t start, size_t count, float* const* buffers) {
  if (!buffers) return false;
  if (count == 0) return true;
  const auto channels = static_cast<size_t>(m_sound.channels);
  // 1000 samples of two 24-bit mono tracks take 1000 x 2 x 3 = 6000 bytes. The vector is a member
  // so that later reads can reuse its memory.
  m_bytes.resize(count * channels * m_bytesPerSample);
  return m_reader.ReadSamples(start, static_cast<int64_t>(count), m_bytes) &&
         m_convert(m_bytes, count, {buffers, channels});
}

}  // namespace vyr
