/*
 * Tells whether the sun reaches a point. The constructor projects the casters onto two axes across
 * the sunlight and notes in bit masks which strips each one touches; Cover then traces only those
 * found in both strips of the point.
 */
#include "tools/clip_maker/scene/shadows.h"

#include <bit>

namespace vyr::clip_maker {
namespace {

constexpr Vec3 kSunRight = {0.6, 0, 0.8};
constexpr std::array kSunAxes = {kSunRight, Cross(kToSun, kSunRight)};
constexpr double kNear = 12;  // Metres.
// One for each bit of a strip's mask.
constexpr size_t kMostCasters = 64;

size_t StripAt(double position, size_t strips) {
  // Positions beyond 12 metres land in the outermost strips, and 0.999 keeps the index below the
  // number of strips.
  const double share = std::clamp((position + kNear) / (2 * kNear), 0.0, 0.999);
  return static_cast<size_t>(share * static_cast<double>(strips));
}

double HalfExtent(const Solid& solid, Vec3 axis) {
  const Vec3 reach = solid.turn.Undo(axis) * solid.halfSize;
  return std::abs(reach.x) + std::abs(reach.y) + std::abs(reach.z);
}

}  // namespace

Sphere WithShadow(const Sphere& ball) {
  // The shadow of the ball's centre is a radius lower, and the whole is drawn out by the low sun.
  const double stretched = ball.radius / kToSun.y;
  // For a sun height of 0.5 and a radius of 1, the centre moves 2 along the light and the new
  // radius is 3, which still holds the ball.
  return {ball.centre - kToSun * stretched, stretched + ball.radius};
}

Shadows::Shadows(std::span<const Solid> solids) {
  for (const Solid& solid : solids) {
    const bool isFloor = solid.material == Material::kTiles;
    if (isFloor || Length(solid.centre) > kNear || m_casters.size() == kMostCasters) continue;
    for (size_t axis = 0; axis < kSunAxes.size(); ++axis) {
      const double middle = Dot(solid.centre, kSunAxes[axis]);
      const double half = HalfExtent(solid, kSunAxes[axis]);
      for (size_t strip = StripAt(middle - half, kStrips); strip <= StripAt(middle + half, kStrips);
           ++strip) {
        // The bit is the index that push_back gives the solid below.
        m_strips[axis][strip] |= uint64_t{1} << m_casters.size();
      }
    }
    m_casters.push_back(solid);
  }
}

bool Shadows::Cover(Vec3 point) const {
  uint64_t casters = m_strips[0][StripAt(Dot(point, kSunAxes[0]), kStrips)] &
                     m_strips[1][StripAt(Dot(point, kSunAxes[1]), kStrips)];
  // Clears the lowest set bit, the one just tried.
  for (; casters != 0; casters &= casters - 1) {
    if (m_casters[std::countr_zero(casters)].DistanceAlong({point, kToSun}) < kNever) return true;
  }
  return false;
}

}  // namespace vyr::clip_maker
