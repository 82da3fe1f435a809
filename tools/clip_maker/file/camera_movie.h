#pragma once

#include "tools/clip_maker/file/box_writer.h"
#include "tools/clip_maker/recipe.h"

namespace vyr::clip_maker {

// What the encoders made of a recipe.
struct EncodedMedia {
  Bytes video;      // An MP4 file with one track.
  Bytes aac;        // ADTS frames, when the recipe asks for AAC.
  Bytes thumbnail;  // A JPEG file.
};

// The movie file as the camera writes it: video, sound, timecode and the maker's records.
Bytes WriteCameraMovie(const Recipe& recipe, const EncodedMedia& media);

}  // namespace vyr::clip_maker
