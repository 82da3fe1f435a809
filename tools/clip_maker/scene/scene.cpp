/*
 * Finds the colour that a ray meets in one frame of the scene. Trace looks for the nearest of the
 * listed solids, falls back on the backdrop if there is none, lets the slate cover what is behind
 * its face, and leaves the rest to Shade, which joins paint, light, shadow and haze. The list
 * should come from SolidsIn with a cone that holds the ray, since solids left out of it are not
 * seen.
 */
#include "tools/clip_maker/scene/scene.h"

#include "tools/clip_maker/scene/backdrop.h"
#include "tools/clip_maker/scene/slate.h"
#include "tools/clip_maker/scene/terrace.h"

namespace vyr::clip_maker {
namespace {

constexpr Colour kSunlight = {1.0, 0.86, 0.66};
constexpr Colour kSkylight = {0.26, 0.32, 0.44};
constexpr Colour kFloorlight = {0.40, 0.30, 0.24};
constexpr double kHazeDistance = 1300;  // Where half of the light is haze.

}  // namespace

// Members are initialised in the order of their declaration, so m_solids must stay declared before
// m_shadows.
Scene::Scene(int frame) : m_frame(frame), m_solids(SolidsAt(frame)), m_shadows(m_solids) {}

std::vector<int> Scene::SolidsIn(const Cone& cone) const {
  std::vector<int> indexes;
  for (size_t i = 0; i < m_solids.size(); ++i) {
    if (m_solids[i].MayShowIn(cone)) indexes.push_back(static_cast<int>(i));
  }
  return indexes;
}

std::vector<Sphere> Scene::ChangesFrom(const Scene& other) const {
  std::vector<Sphere> changes = SlateChanges(other.m_frame, m_frame);
  // The ball is taken at both its old and its new place. Another solid that moves would have to
  // add its spheres here.
  for (const Scene* scene : {this, &other})
    changes.push_back(WithShadow(scene->m_solids.back().Bounds()));
  return changes;
}

Colour Scene::Trace(const Ray& ray, double pixelAngle, std::span<const int> solids) const {
  double distance = kNever;
  int nearest = -1;
  for (const int solid : solids) {
    if (const double here = m_solids[solid].DistanceAlong(ray); here < distance) {
      distance = here;
      nearest = solid;
    }
  }
  if (nearest < 0) return Backdrop(ray.direction, pixelAngle);

  // A ray that crosses the slate's face always ends on the frame behind it.
  if (const double toSlate = (kSlateCentre.z - ray.origin.z) / ray.direction.z;
      toSlate > 0 && toSlate < distance) {
    // A ray parallel to the face makes toSlate infinite or NaN, and neither passes the test above.
    const Vec3 place = ray.origin + ray.direction * toSlate - kSlateCentre;
    if (std::abs(place.x) < kSlateHalfSize.x && std::abs(place.y) < kSlateHalfSize.y) {
      // Returned as it is, without light, shadow or haze.
      return SlateColour({place.x, place.y}, m_frame);
    }
  }
  return Shade(nearest, ray, distance, pixelAngle);
}

Colour Scene::Shade(int index, const Ray& ray, double distance, double pixelAngle) const {
  const Solid& solid = m_solids[index];
  const Vec3 point = ray.origin + ray.direction * distance;
  const auto [normal, place] = solid.SurfaceAt(point);

  // A pixel covers a long strip of a slanted surface; the blur is between its width and length.
  const double facing = std::max(std::abs(Dot(normal, ray.direction)), 0.02);
  // At a facing of 0.25 the strip is 4 times as long as wide and the blur doubles. The floor of
  // 0.02 limits the growth to about 7 times.
  const double blur = pixelAngle * distance / std::sqrt(facing);
  const Colour paint = Paint(solid.material, solid.tint, {place, blur, solid.halfSize.x, index});

  Colour light = Mix(kFloorlight, kSkylight, (normal.y + 1) / 2);
  // Lifts the start of the shadow ray, so that rounding does not let a surface shade itself.
  constexpr double kClearOfSurface = 1e-6;
  if (const double sun = Dot(normal, kToSun);
      sun > 0 && !m_shadows.Cover(point + normal * kClearOfSurface)) {
    light = light + kSunlight * sun;
  }
  // Haze takes 7% at 100 metres and half at 1300.
  return Mix(paint * light, kHaze, distance / (distance + kHazeDistance));
}

}  // namespace vyr::clip_maker
