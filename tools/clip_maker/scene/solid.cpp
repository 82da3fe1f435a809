/*
 * Finds where a ray enters a ball, box or column, and what the surface is like there. Rays and
 * points are first moved into the solid's own frame, by taking off the centre and undoing the
 * turn. There each shape is an overlap of simple stretches of the ray. MayShowIn is the coarse
 * test that sorts out solids for a whole cone, DistanceAlong answers for a single ray, and
 * SurfaceAt expects a point that already lies on the surface.
 */
#include "tools/clip_maker/scene/solid.h"

namespace vyr::clip_maker {
namespace {

// The stretch of a ray that lies inside something.
struct Span {
  double enter;
  double leave;
};
constexpr Span kNowhere = {kNever, -kNever};
constexpr Span kEverywhere = {-kNever, kNever};

// When the two do not overlap, the result has `enter` above `leave`, which is how an empty span is
// told.
Span operator&(Span a, Span b) { return {std::max(a.enter, b.enter), std::min(a.leave, b.leave)}; }

Span WithinSlab(double start, double speed, double halfWidth) {
  // A ray parallel to the slab never crosses its sides, so it is inside for all its length or not
  // at all; dividing by its speed would fail.
  if (speed == 0) return std::abs(start) <= halfWidth ? kEverywhere : kNowhere;
  const double middle = -start / speed;
  const double half = halfWidth / std::abs(speed);
  // With start 3, speed -2 and half width 1 the middle is 1.5 and the half 0.5: the ray is inside
  // from 1 to 2.
  return {middle - half, middle + half};
}

Span WithinBox(Vec3 start, Vec3 velocity, Vec3 halfSize) {
  return WithinSlab(start.x, velocity.x, halfSize.x) & WithinSlab(start.y, velocity.y, halfSize.y) &
         WithinSlab(start.z, velocity.z, halfSize.z);
}

Span WithinRadius(Vec3 start, Vec3 velocity, double radius) {
  const double speedSquared = Dot(velocity, velocity);
  const double outside = Dot(start, start) - radius * radius;
  // A ray straight along a column comes here with no speed, because its y has been taken out.
  if (speedSquared == 0) return outside <= 0 ? kEverywhere : kNowhere;
  const double middle = -Dot(start, velocity) / speedSquared;
  const double halfSquared = middle * middle - outside / speedSquared;
  if (halfSquared < 0) return kNowhere;
  return {middle - std::sqrt(halfSquared), middle + std::sqrt(halfSquared)};
}

Solid::Surface OnBox(Vec3 point, Vec3 halfSize) {
  // The face is the one whose axis has the largest share of its half size. Comparing shares, not
  // testing for exactly 1, copes with rounded points; at an edge y wins, then x.
  const Vec3 share = {std::abs(point.x) / halfSize.x, std::abs(point.y) / halfSize.y,
                      std::abs(point.z) / halfSize.z};
  const Vec3 fromCorner = point + halfSize;
  if (share.y >= share.x && share.y >= share.z) {
    return {{0, std::copysign(1.0, point.y), 0}, {fromCorner.x, fromCorner.z}};
  }
  if (share.x >= share.z)
    return {{std::copysign(1.0, point.x), 0, 0}, {fromCorner.z, fromCorner.y}};
  return {{0, 0, std::copysign(1.0, point.z)}, {fromCorner.x, fromCorner.y}};
}

Solid::Surface OnRound(Shape shape, Vec3 point, Vec3 halfSize) {
  const double radius = halfSize.x;
  // An arc length in metres that is 0 towards +z and jumps from one end to the other at -z.
  const double around = std::atan2(point.x, point.z) * radius;
  if (shape == Shape::kBall) {
    const double up = std::asin(std::clamp(point.y / radius, -1.0, 1.0)) * radius;
    return {point * (1 / radius), {around, up}};
  }
  if (std::abs(point.y) > halfSize.y - 1e-9) return OnBox(point, halfSize);
  return {{point.x / radius, 0, point.z / radius}, {around, point.y}};
}

}  // namespace

bool Solid::MayShowIn(const Cone& cone) const {
  if (!cone.Touches(Bounds())) return false;
  // The axis must pass through the solid's box, grown by the cone's width at its far end.
  const Vec3 start = turn.Undo(cone.axis.origin - centre);
  // No part of the solid is farther from the cone's origin than this sum, so the margin is wide
  // enough for the nearer parts too.
  const double margin = (Length(start) + Bounds().radius) * cone.halfAngle;
  const Span inside =
      WithinBox(start, turn.Undo(cone.axis.direction), halfSize + Vec3{margin, margin, margin});
  return inside.leave >= std::max(inside.enter, 0.0);
}

double Solid::DistanceAlong(const Ray& ray) const {
  const Vec3 start = turn.Undo(ray.origin - centre);
  const Vec3 velocity = turn.Undo(ray.direction);
  Span inside;
  if (shape == Shape::kBall) {
    inside = WithinRadius(start, velocity, halfSize.x);
  } else if (shape == Shape::kColumn) {
    constexpr Vec3 kFlat = {1, 0, 1};
    // Without y the column is a circle seen from above; the slab then cuts it to its height.
    inside = WithinRadius(start * kFlat, velocity * kFlat, halfSize.x) &
             WithinSlab(start.y, velocity.y, halfSize.y);
  } else {
    inside = WithinBox(start, velocity, halfSize);
  }
  // A ray that starts inside a solid has a negative `enter` and gets `kNever`, so a solid is not
  // seen from within.
  return inside.enter > 0 && inside.enter <= inside.leave ? inside.enter : kNever;
}

Solid::Surface Solid::SurfaceAt(Vec3 point) const {
  const Vec3 own = turn.Undo(point - centre);
  const Surface surface =
      shape == Shape::kBox ? OnBox(own, halfSize) : OnRound(shape, own, halfSize);
  // Only the normal is turned back; the place stays in the solid's own frame, so a pattern turns
  // with the solid.
  return {turn.Apply(surface.normal), surface.place};
}

}  // namespace vyr::clip_maker
