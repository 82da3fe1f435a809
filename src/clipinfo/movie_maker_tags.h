#pragma once

#include "clipinfo/clip_contents.h"
#include "container/exif/exif_reader.h"

namespace vyr {

// Reads what a movie's maker note says about the recording into `clip.video` and
// `clip.expectedFileSize`. A missing tag leaves its fields alone; an element past the end of a tag
// that is there reads as 0.
void ReadMakerTags(const QnpTHM& tags, ClipContents& clip);

// The time zone alone, which a RAW movie keeps apart from its maker note.
void ReadTimeOffset(const QnpTHM& tags, BasicVideoInfo& video);

}  // namespace vyr
