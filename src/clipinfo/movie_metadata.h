#pragma once

#include "clipinfo/clip_contents.h"
#include "container/metadata.h"

namespace vyr {

// Reads a movie's maker records, and the maker note inside them, into `clip`. What is missing
// leaves its fields alone. False only when `clip.file.fileKind` is no kind of movie.
bool ReadMovieMetadata(const PzcMetadata& metadata, ClipContents& clip);

}  // namespace vyr
