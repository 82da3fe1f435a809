#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/worker_pool.h"
#include "tools/clip_maker/picture.h"
#include "tools/clip_maker/rig.h"
#include "tools/clip_maker/scene/scene.h"

namespace vyr::clip_maker {

// Takes the pictures of a recipe, on all cores. The first picture costs the whole scene; later ones
// redraw only what has moved. A frame looks the same whichever frames were taken before it.
class Camera {
 public:
  explicit Camera(const Recipe& recipe);

  // In the layouts of `ToRgb24` and `ToYCbCr`, with the recipe's noise.
  std::vector<uint8_t> ShootRgb24(int frame);
  void ShootYCbCr(int frame, std::vector<uint8_t>& planes);

 private:
  void Expose(int frame);

  Recipe m_recipe;
  Rig m_rig;
  KroQueueThread m_pool;
  Picture m_picture;
  std::optional<Scene> m_shown;  // What the picture holds.
};

}  // namespace vyr::clip_maker
