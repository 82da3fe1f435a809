// The host's small questions about the importer and about a clip.
#pragma once

#include <cstdint>

#include "abi/importer.h"
#include "host/importer/importer_private_data.h"

namespace vyr {

// Index 0 is the movie format, index 1 the still format.
ImporterResult ImporterGetFormat(intptr_t index, FormatDescription& format);

// Index 0 is the full size, and each further index has half the width of the one before.
ImporterResult ImporterGetFrameSize(const ImporterPrivateData& data, FrameSizeRecord& record);

// The one pixel format that the clip is served in.
HostPixelFormat GetHostPixelFormat(const ClipDescription& clip);
ImporterResult ImporterGetPixelFormat(const ImporterPrivateData& data, PixelFormatRecord& record);

// A movie's colour description or a still's ICC profile.
ImporterResult ImporterGetColorProfile(const ImporterPrivateData& data, ColorProfileRecord& record);

// Leaves the reply as it is when it is not a SourceSettingsReply, or when the clip never opened.
ImporterResult ImporterGetSourceSettings(const ImporterPrivateData& data,
                                         const SourceSettingsRequest& request);

}  // namespace vyr
