#pragma once

#include "clipinfo/clip_contents.h"
#include "container/stream_info.h"

namespace vyr {

// Fills the track records of `clip`, whose file record must be complete. Tracks of other kinds are
// skipped, and of several video tracks the last one wins. False at the first track that cannot be
// read, has an unknown video format, or has sound other than 48 kHz mono or stereo in 16 or 24
// bits.
bool ReadMovieTracks(const PzcStreamInfo& recording, ClipContents& clip);

}  // namespace vyr
