/*
 * Supplies the noise and the lines that textures are built from. Fractal sums ever finer layers of
 * SmoothNoise, which blends hashed values from the corners of a unit grid, and Lines averages
 * stripes over a pixel. No state is kept, so equal input gives equal output.
 */
#include "tools/clip_maker/scene/pattern.h"

namespace vyr::clip_maker {
namespace {

double SmoothNoise(Vec2 point) {
  const int64_t x = Floor(point.x);
  const int64_t y = Floor(point.y);
  const auto ease = [](double t) { return t * t * (3 - 2 * t); };
  const auto blend = [](double from, double to, double t) { return from + (to - from) * t; };
  const double across = ease(point.x - static_cast<double>(x));
  return blend(blend(CellNoise(x, y), CellNoise(x + 1, y), across),
               blend(CellNoise(x, y + 1), CellNoise(x + 1, y + 1), across),
               ease(point.y - static_cast<double>(y)));
}

}  // namespace

double Fractal(Vec2 point, double blur, double roughness) {
  constexpr int kMostOctaves = 7;
  constexpr double kFadeFrom = 0.35;  // Pixel widths, in blobs.
  constexpr double kFadeTo = 0.8;
  // Each octave is turned by 37 degrees and shrunk 2.1 times, which hides the lattice.
  constexpr double kZoom = 2.1;
  constexpr Vec2 kTurn = {0.8 * kZoom, 0.6 * kZoom};

  double sum = 0;
  double strength = 0.7;
  // A blur of 0.2 grows to 0.42 and then 0.88, so only two octaves are added, the second already
  // fading.
  for (int octave = 0; octave < kMostOctaves && blur < kFadeTo; ++octave) {
    sum += SmoothNoise(point) * strength * Ramp(kFadeTo, kFadeFrom, blur);
    point = {kTurn.x * point.x - kTurn.y * point.y + 17, kTurn.y * point.x + kTurn.x * point.y};
    blur *= kZoom;
    strength *= roughness;
  }
  return sum;
}

double Lines(double position, double width, double blur) {
  // The running total of covered length. Its difference across the pixel, divided by blur, is the
  // average, so blur must not be 0.
  const auto coveredUpTo = [width](double end) {
    const auto whole = static_cast<double>(Floor(end + width / 2));
    return whole * width + std::min(end + width / 2 - whole, width);
  };
  return (coveredUpTo(position + blur / 2) - coveredUpTo(position - blur / 2)) / blur;
}

}  // namespace vyr::clip_maker
