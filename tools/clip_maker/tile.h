#pragma once

#include <array>
#include <optional>
#include <span>

#include "tools/clip_maker/colour_space.h"
#include "tools/clip_maker/picture.h"
#include "tools/clip_maker/rig.h"
#include "tools/clip_maker/scene/scene.h"

namespace vyr::clip_maker {

// A square of the picture that is drawn by itself. It may reach past the picture's edge.
class Tile {
 public:
  Tile(const Rig& rig, int left, int top, int side);

  bool ShowsAny(std::span<const Sphere> spheres) const;

  // One ray per pixel, and a grid of them where neighbours differ.
  void Draw(const Scene& scene, ColourSpace space, Picture& picture) const;

 private:
  const Rig& m_rig;
  int m_left;
  int m_top;
  int m_side;
  std::array<std::optional<Cone>, 2> m_sights;  // What each eye sees through the tile.
};

}  // namespace vyr::clip_maker
