#pragma once

#include <functional>

#include "tools/clip_maker/file/box_writer.h"
#include "tools/clip_maker/recipe.h"

namespace vyr::clip_maker {

// The bytes of the MP4 or JPEG file, encoded by ffmpeg. `onFrame` is told how many frames of a
// movie are done. Throws std::runtime_error.
Bytes MakeClip(const Recipe& recipe, const std::function<void(int)>& onFrame);

}  // namespace vyr::clip_maker
