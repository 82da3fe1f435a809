// The stuff that textures are made of. Every pattern takes `blur`, the width of a pixel in its own
// units, and leaves out detail that so wide a pixel cannot show.
#pragma once

#include <algorithm>
#include <cstdint>

#include "tools/clip_maker/geometry.h"

namespace vyr::clip_maker {

// Red, green and blue in linear light, with the primaries of sRGB; white is 1.
using Colour = Vec3;

constexpr Colour Mix(Colour from, Colour to, double share) { return from + (to - from) * share; }

// Rises smoothly from 0 at `from` to 1 at `to`.
constexpr double Ramp(double from, double to, double value) {
  const double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

constexpr int64_t Floor(double value) {
  const auto whole = static_cast<int64_t>(value);
  return whole - (value < static_cast<double>(whole));
}

constexpr uint32_t Hash(int64_t x, int64_t y) {
  uint32_t bits = static_cast<uint32_t>(x) * 0x9E3779B1u + static_cast<uint32_t>(y) * 0x85EBCA77u;
  bits = (bits ^ (bits >> 15)) * 0x2C1B3C6Du;
  return (bits ^ (bits >> 13)) * 0x297A2D39u;
}

// A value from -1 to 1 that is the same all over each unit square.
constexpr double CellNoise(int64_t x, int64_t y) { return Hash(x, y) / 2147483648.0 - 1; }

// Clouds of blobs one unit wide and ever smaller, each size `roughness` times as strong as the one
// before. It never repeats; values lie around 0, mostly within 1.
double Fractal(Vec2 point, double blur, double roughness = 0.6);

// How much of the pixel at `position` is covered by lines of that width at the whole numbers.
double Lines(double position, double width, double blur);

}  // namespace vyr::clip_maker
