#pragma once

#include <span>
#include <vector>

#include "tools/clip_maker/scene/shadows.h"
#include "tools/clip_maker/scene/solid.h"

namespace vyr::clip_maker {

// The sunlit scene at one frame, ready to be traced. Safe to use from many threads at once.
class Scene {
 public:
  explicit Scene(int frame);

  // Indexes of the solids that rays inside the cone can meet.
  std::vector<int> SolidsIn(const Cone& cone) const;

  // What a pixel `pixelAngle` radians wide sees along a ray that can meet only those solids.
  Colour Trace(const Ray& ray, double pixelAngle, std::span<const int> solids) const;

  // Nothing looks different from the other scene outside these spheres.
  std::vector<Sphere> ChangesFrom(const Scene& other) const;

 private:
  Colour Shade(int solid, const Ray& ray, double distance, double pixelAngle) const;

  int m_frame;
  std::vector<Solid> m_solids;  // The rolling ball is the last.
  Shadows m_shadows;
};

}  // namespace vyr::clip_maker
