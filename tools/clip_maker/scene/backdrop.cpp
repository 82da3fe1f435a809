/*
 * Colours whatever lies behind the scene from the viewing direction alone. Above the horizon the
 * two mountain ranges are tried from front to back, and a direction that clears both ridges shows
 * sky. Below it the same view is taken with y turned over and tinted as water. The y of a
 * direction serves as the sine of its latitude, so directions must have unit length.
 */
#include "tools/clip_maker/scene/backdrop.h"

namespace vyr::clip_maker {
namespace {

Colour Sky(Vec3 direction, double pixelAngle) {
  const double up = direction.y;
  const Colour low = Mix({0.95, 0.80, 0.66}, {0.30, 0.52, 0.88}, Ramp(-0.05, 0.38, up));
  const Colour clear = Mix(low, {0.06, 0.19, 0.60}, Ramp(0.15, 1.1, up));

  // The clouds lie on a shallow dome, so that they crowd towards the horizon.
  const double reach = 2.6 / (up + 0.28);
  // The reach falls from 9.3 at the horizon to 2.0 overhead.
  const double density = Fractal(Vec2{direction.x, direction.z} * reach + Vec2{3.1, 8.4},
                                 pixelAngle * reach / std::sqrt(up + 0.28), 0.6);
  const Colour cloud = Mix({1.0, 0.97, 0.93}, {0.60, 0.63, 0.73}, Ramp(0.3, 1.0, density));
  return Mix(clear, cloud, Ramp(0.05, 0.42, density) * Ramp(0.02, 0.2, up));
}

struct Range {
  double height;  // The sine of the ridge's mean latitude.
  double peaks;   // Per radian.
  Colour rock;
  double snowLine;
};

// From front to back.
constexpr Range kRanges[] = {
    {0.030, 5.0, {0.07, 0.16, 0.11}, 1},
    {0.115, 3.3, {0.20, 0.25, 0.38}, 0.115},
};
// With a roughness of 0.52 the ridge noise stays below 0.7 / (1 - 0.52) = 1.46, so the higher
// range ends below 0.115 * (1 + 0.7 * 1.46) = 0.233. Higher ranges need a higher limit.
constexpr double kAboveEveryPeak = 0.26;

Colour AboveHorizon(Vec3 direction, double pixelAngle) {
  const double up = direction.y;
  if (up > kAboveEveryPeak) return Sky(direction, pixelAngle);
  const double around = std::atan2(direction.x, -direction.z);
  for (const Range& range : kRanges) {
    const double ridge = Fractal({around * range.peaks, 4.6}, pixelAngle * range.peaks, 0.52);
    if (up > range.height * (1 + 0.7 * ridge)) continue;
    constexpr double kCrags = 26;
    const double crag = Fractal(Vec2{around, up} * kCrags, pixelAngle * kCrags, 0.75);
    const double snow = Ramp(range.snowLine - 0.008, range.snowLine + 0.008, up + 0.035 * crag);
    return Mix(range.rock, {0.88, 0.86, 0.90}, snow) * (1 + 0.35 * crag);
  }
  return Sky(direction, pixelAngle);
}

}  // namespace

Colour Backdrop(Vec3 direction, double pixelAngle) {
  if (direction.y >= 0) return AboveHorizon(direction, pixelAngle);
  const Colour mirrored = AboveHorizon(direction * Vec3{1, -1, 1}, pixelAngle);
  // A pale strip, full down to -0.004 and gone at -0.012.
  const double shore = Ramp(-0.012, -0.004, direction.y);
  return Mix(Mix({0.02, 0.20, 0.30}, mirrored, 0.45), {0.50, 0.68, 0.76}, shore);
}

}  // namespace vyr::clip_maker
