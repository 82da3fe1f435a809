// The tracks that the camera records. Input that is not what is asked for throws
// std::runtime_error.
#pragma once

#include <vector>

#include "tools/clip_maker/file/movie_writer.h"
#include "tools/clip_maker/recipe.h"

namespace vyr::clip_maker {

// The only track of an MP4 file that an encoder wrote.
Track VideoTrack(ByteView encodedMovie);

// The recipe's sound. `adts` is read for AAC only: the same sound, encoded, in ADTS frames.
std::vector<Track> SoundTracks(const Recipe& recipe, ByteView adts);

// Counts from 01:00:00:00, without dropping frames.
Track TimecodeTrack(int frames);

}  // namespace vyr::clip_maker
