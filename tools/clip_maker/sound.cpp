/*
 * Computes the sound from a formula, so any sample can be had without those before it.
 * SoundLayoutOf derives tracks, channels and length from the recipe, and PcmBytes walks through
 * one track and gets its values from SoundLevel by way of PcmSample.
 */
#include "tools/clip_maker/sound.h"

#include <array>

#include "tools/clip_maker/geometry.h"

namespace vyr::clip_maker {

SoundLayout SoundLayoutOf(const Recipe& recipe) {
  const int64_t samples = int64_t{recipe.frames} * kFrameDuration * kSampleRate / kTimeScale;
  switch (recipe.audio) {
    case Audio::kAac:
      // Rounds up to whole AAC frames: 1025 samples become 2048, while 1024 stay as they are.
      return {1, 2, 16, (samples + kAacFrameSamples - 1) / kAacFrameSamples * kAacFrameSamples};
    case Audio::kStereoTwos:
      return {1, 2, 16, samples};
    case Audio::kMonoTwos:
      return {4, 1, 16, samples};
    case Audio::kMonoIpcm:
      return {4, 1, 24, samples};
    case Audio::kNone:
      break;
  }
  return {};
}

double SoundLevel(int channel, int64_t sample) {
  constexpr std::array kNotes = {261.6256, 329.6276, 391.9954, 523.2511};  // Hertz.
  constexpr double kFifthAboveOctave = 2.9966;
  // There are four notes, so a channel outside 0 to 3 makes `at` throw.
  const double phase = 2 * kPi * kNotes.at(channel) * static_cast<double>(sample) / kSampleRate;
  return 0.45 * std::sin(phase) + 0.15 * std::sin(kFifthAboveOctave * phase + channel);
}

int32_t PcmSample(int channel, int64_t sample, int bits) {
  return static_cast<int32_t>(std::lround(SoundLevel(channel, sample) * ((1 << (bits - 1)) - 1)));
}

Bytes PcmBytes(const SoundLayout& layout, int track) {
  ByteWriter bytes;
  for (int64_t sample = 0; sample < layout.samples; ++sample) {
    for (int i = 0; i < layout.channelsPerTrack; ++i) {
      // Channels count on over the tracks: with one channel per track, track 2 plays channel 2.
      const int32_t value = PcmSample(track * layout.channelsPerTrack + i, sample, layout.bits);
      bytes.Number(static_cast<uint32_t>(value), layout.bits / 8);
    }
  }
  return bytes.Take();
}

}  // namespace vyr::clip_maker
