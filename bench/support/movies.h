#pragma once

#include <string>

namespace vyr::bench {

inline constexpr int kMovieFrames = 120;

// The path of a 2:1 movie ("h264" or "hevc") with sensor noise and slightly misaligned eyes. It is
// made at first use.
std::string CameraMovie(const std::string& format, int width);

// The same for a still.
std::string CameraStill(int width);

}  // namespace vyr::bench
