// The sound of a movie: each channel plays its own chord note, and never repeats exactly.
#pragma once

#include <cstdint>

#include "tools/clip_maker/file/box_writer.h"
#include "tools/clip_maker/recipe.h"

namespace vyr::clip_maker {

inline constexpr uint32_t kSampleRate = 48000;
inline constexpr uint32_t kAacFrameSamples = 1024;

// Channels are counted over all tracks.
struct SoundLayout {
  int tracks = 0;
  int channelsPerTrack = 0;
  int bits = 0;
  int64_t samples = 0;  // As long as the pictures; for AAC rounded up to whole frames.
};
SoundLayout SoundLayoutOf(const Recipe& recipe);

// Within -0.6 to 0.6. Decoded AAC comes close to it from sample 1024 on, once the reader has
// dropped the one priming frame of a track without an edit list.
double SoundLevel(int channel, int64_t sample);

// The level as PCM stores it: times 2^(bits - 1) - 1, rounded.
int32_t PcmSample(int channel, int64_t sample, int bits);

// All samples of one track, big-endian and interleaved.
Bytes PcmBytes(const SoundLayout& layout, int track);

}  // namespace vyr::clip_maker
