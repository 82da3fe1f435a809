/*
 * Makes the benchmarks' movies and stills by running the clip maker on a cache miss, and otherwise
 * answers the path of the kept file.
 */
#include "bench/support/movies.h"

#include "bench/support/measure.h"

namespace vyr::bench {
namespace {

std::string CameraClip(const std::string& format, int width, const std::string& extension) {
  const std::string size = std::to_string(width) + 'x' + std::to_string(width / 2);
  // The name carries only format, size and extension. After a change to the other arguments, old
  // files are still used until deleted.
  return CachedMedia("pipeline_" + format + '_' + size + extension, [&](const std::string& path) {
    RunCommand(Quoted(VYR_CLIP_MAKER) + ' ' + Quoted(path) + " --format " + format + " --size " +
               size + " --frames " + std::to_string(kMovieFrames) +
               " --noise 1.5 --left-error 2,-3,0,-0.5,0 --right-error -1,2,0,0.7,0");
  });
}

}  // namespace

std::string CameraMovie(const std::string& format, int width) {
  return CameraClip(format, width, ".mp4");
}

std::string CameraStill(int width) { return CameraClip("srgb", width, ".jpg"); }

}  // namespace vyr::bench
