#pragma once

#include "tools/clip_maker/scene/pattern.h"

namespace vyr::clip_maker {

enum class Material { kTiles, kStone, kPlanks, kLeaves, kGlobe, kWindows, kStripes };

// A point of a surface.
struct SurfacePoint {
  Vec2 place;   // Metres along and up the surface.
  double blur;  // The width of a pixel there.
  double size;  // Half the width of the solid.
  int variant;  // Makes solids of one material differ.
};

// The colour in white light.
Colour Paint(Material material, Colour tint, const SurfacePoint& point);

}  // namespace vyr::clip_maker
