#pragma once

#include <limits>

#include "tools/clip_maker/scene/material.h"

namespace vyr::clip_maker {

inline constexpr double kNever = std::numeric_limits<double>::infinity();

enum class Shape { kBall, kBox, kColumn };

struct Solid {
  Shape shape;
  Vec3 centre;
  Vec3 halfSize;  // A ball and a column have the radius x.
  Material material;
  Colour tint;
  Rotation turn = {};

  Sphere Bounds() const { return {centre, shape == Shape::kBall ? halfSize.x : Length(halfSize)}; }

  // False only when no ray of the cone can meet it.
  bool MayShowIn(const Cone& cone) const;

  // How far the ray travels until it enters the solid; `kNever` when it misses.
  double DistanceAlong(const Ray& ray) const;

  struct Surface {
    Vec3 normal;
    Vec2 place;  // Metres along and up the surface.
  };
  Surface SurfaceAt(Vec3 point) const;
};

}  // namespace vyr::clip_maker
