#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "tools/clip_maker/scene/solid.h"

namespace vyr::clip_maker {

// The sun stands 37 degrees high, behind the camera's left shoulder.
inline constexpr Vec3 kToSun = {-0.64, 0.6, 0.48};

// A sphere around a ball that lies on the floor, and its shadow.
Sphere WithShadow(const Sphere& ball);

// The shadows of the solids near the camera.
class Shadows {
 public:
  explicit Shadows(std::span<const Solid> solids);

  bool Cover(Vec3 point) const;

 private:
  static constexpr size_t kStrips = 128;

  std::vector<Solid> m_casters;
  // The sun's view is cut into strips, across and up; each has a bit for every caster in it.
  std::array<std::array<uint64_t, kStrips>, 2> m_strips = {};
};

}  // namespace vyr::clip_maker
