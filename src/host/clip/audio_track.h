#pragma once

#include <cstdint>
#include <optional>

#include "container/codes.h"
#include "container/stream_info.h"
#include "decoding/audio_reader.h"

namespace vyr {

// A movie's sound tracks that are alike.
struct AudioTracks {
  AudioTrackFormat format;
  int64_t totalSamples = 0;
};

// Looks at the up to four sound tracks that follow the video. The first PCM or AAC track gives the
// format, and the equal ones that follow it without a gap count. None when the last one looked at
// is of another kind.
std::optional<AudioTracks> ConfigureAudioTrack(const PzcStreamInfo& recording);

}  // namespace vyr
