#include "tools/clip_maker/camera.h"

#include <algorithm>

#include "foundation/host_environment.h"
#include "foundation/parallel_for.h"
#include "tools/clip_maker/tile.h"

namespace vyr::clip_maker {

Camera::Camera(const Recipe& recipe)
    : m_recipe(recipe),
      m_rig(recipe),
      m_pool(GetWorkerCount(), GetWorkerCount()),
      m_picture{recipe.width, recipe.height, {}} {
  for (auto& plane : m_picture.planes)
    plane.resize(static_cast<size_t>(recipe.width) * recipe.height);
}

std::vector<uint8_t> Camera::ShootRgb24(int frame) {
  Expose(frame);
  return ToRgb24(m_picture, {m_recipe.noise, frame}, m_pool);
}

void Camera::ShootYCbCr(int frame, std::vector<uint8_t>& planes) {
  Expose(frame);
  ToYCbCr(m_picture, {m_recipe.noise, frame}, m_recipe, m_pool, planes);
}

void Camera::Expose(int frame) {
  Scene scene(frame);
  const ColourSpace space =
      m_recipe.format == Format::kAdobeRgbStill ? ColourSpace::kAdobeRgb : ColourSpace::kSrgb;
  const auto changes = m_shown ? scene.ChangesFrom(*m_shown) : std::vector<Sphere>();
  const int side = std::clamp(m_picture.width / 128, 8, 32);  // About 3 degrees.
  const auto tilesIn = [side](int length) { return (length + side - 1) / side; };
  const int columns = tilesIn(m_picture.width);
  ParallelFor(m_pool, columns * tilesIn(m_picture.height), [&](size_t index) {
    const int number = static_cast<int>(index);
    const Tile tile(m_rig, number % columns * side, number / columns * side, side);
    if (!m_shown || tile.ShowsAny(changes)) tile.Draw(scene, space, m_picture);
  });
  m_shown = std::move(scene);
}

}  // namespace vyr::clip_maker
