// The host's requests for frames and for audio.
#pragma once

#include "abi/importer.h"
#include "host/importer/importer_private_data.h"

namespace vyr {

// Takes the frame from the host's cache, or renders it and adds it there. Fails, with no frame in
// the slot, for a time outside the clip, another pixel format than the clip's, a size that cannot
// be rendered and a picture that cannot be decoded.
ImporterResult ImporterGetSourceVideo(ImporterPrivateData& data, const SourceVideoRecord& record);

// Writes as many of the requested samples as the clip has, and leaves the rest of the buffers
// alone.
ImporterResult ImporterGetAudio(ImporterPrivateData& data, const AudioRecord& record);

}  // namespace vyr
