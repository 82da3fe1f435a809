#pragma once

// Whether a movie file is as one of the cameras would have written it.

#include <string>

#include "clipinfo/clip_contents.h"

namespace vyr {

// The file has the size that its maker note records. A RAW movie may have grown by one box of the
// maker's records, which is looked for in the file at `path`.
bool HasRecordedSize(const ClipContents& clip, const std::u16string& path);

bool HasExpectedCompressor(const ClipContents& clip);

// Codec and transfer curve; the picture's size is a matter of the capability tables.
bool HasSupportedVideo(const ClipContents& clip);

// True also for a movie without sound.
bool HasSupportedAudio(const ClipContents& clip);

}  // namespace vyr
