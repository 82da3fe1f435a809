#include "bench/support/movies.h"

#include "bench/support/measure.h"

namespace vyr::bench {

std::string CameraMovie(const std::string& format, int width) {
  const std::string size = std::to_string(width) + 'x' + std::to_string(width / 2);
  return CachedMedia("pipeline_" + format + '_' + size + ".mp4", [&](const std::string& path) {
    RunCommand(Quoted(VYR_CLIP_MAKER) + ' ' + Quoted(path) + " --format " + format + " --size " +
               size + " --frames " + std::to_string(kMovieFrames) +
               " --noise 1.5 --left-error 2,-3,0,-0.5,0 --right-error -1,2,0,0.7,0");
  });
}

}  // namespace vyr::bench
