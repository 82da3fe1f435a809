#pragma once

// Whether camera, lens and recording format are supported. Each function adds the reasons against
// the clip; a supported clip adds none.

#include <string>

#include "clipinfo/clip_contents.h"
#include "clipinfo/unsupport_reasons.h"

namespace vyr {

void AddStillReasons(const ClipContents& clip, UnsupportReasonSet& reasons);

// The file at `path` is read only for a RAW movie that is longer than the camera left it.
void AddMovieReasons(const ClipContents& clip, const std::u16string& path,
                     UnsupportReasonSet& reasons);

}  // namespace vyr
