#pragma once

#include "clipinfo/clip_contents.h"
#include "clipinfo/jqv_parser.h"

namespace vyr {

// Reads what stills and movies say alike about camera and lens into `clip.file` and
// `clip.makerNote`. A tag that is missing, or a text that is too long, leaves its field alone.
void ReadCommonMetadata(const HulJQVParser_Impl& parser, ClipContents& clip);

}  // namespace vyr
