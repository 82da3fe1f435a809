#pragma once

#include "container/stream_info.h"
#include "host/clip/clip_description.h"

namespace vyr {

// Describes the recording's first stream: codec, bit depth, size, timing and colour. False unless
// it is H.264 or HEVC with one parameter set of each kind, in a file with the maker's metadata.
bool ConfigureVideoTrack(const PzcStreamInfo& recording, ClipDescription& clip);

}  // namespace vyr
