#pragma once

#include "tools/clip_maker/scene/pattern.h"

namespace vyr::clip_maker {

inline constexpr Colour kHaze = {0.74, 0.76, 0.80};

// What lies infinitely far away, and so in the same direction for both eyes: clouds, mountains,
// and a lake that mirrors them and ends exactly at the horizon. `pixelAngle` is in radians.
Colour Backdrop(Vec3 direction, double pixelAngle);

}  // namespace vyr::clip_maker
