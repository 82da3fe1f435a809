/*
 * Draws one square of a fisheye picture by sending rays from the rig's eyes into the scene. The
 * constructor finds, for each eye that the tile touches, a cone around all its rays. ShowsAny
 * tests spheres against these cones, and Draw hands them to a Sampler, which uses them to pick the
 * solids worth tracing. A tile keeps a reference to its rig, so the rig must outlive it.
 */
#include "tools/clip_maker/tile.h"

#include <algorithm>
#include <vector>

namespace vyr::clip_maker {
namespace {

// The picture fades to black just outside the angle of view, so that all within it is fully lit.
constexpr double kFadeFrom = Radians(1.0);
constexpr double kFadeTo = Radians(2.5);

// Sends the rays of one tile into the scene.
class Sampler {
 public:
  Sampler(const Rig& rig, const Scene& scene, const std::array<std::optional<Cone>, 2>& sights)
      : m_rig(rig), m_scene(scene) {
    for (size_t eye = 0; eye < sights.size(); ++eye) {
      // An eye without a sight keeps an empty list.
      if (sights[eye]) m_solids[eye] = scene.SolidsIn(*sights[eye]);
    }
  }

  Colour At(Vec2 point) const {
    const Eye eye = m_rig.EyeAt(point);
    const FisheyeLens& lens = m_rig.Lens(eye);
    const auto [direction, offAxis] = lens.Unproject(point);
    // Full light up to 1 degree beyond the angle of view, none from 2.5 degrees on; points farther
    // out cost no ray.
    const double lit = Ramp(kFadeTo, kFadeFrom, offAxis - lens.HalfAngleOfView());
    if (lit == 0) return {};
    const auto& solids = m_solids[static_cast<size_t>(eye)];
    return m_scene.Trace(m_rig.RayAlong(eye, direction), lens.PixelAngle(), solids) * lit;
  }

  // The mean of a slanted grid of rays, no two of which share a row or a column.
  Colour Around(Vec2 centre) const {
    constexpr int kRays = 8;
    constexpr int kSlant = 3;
    Colour sum;
    for (int i = 0; i < kRays; ++i) {
      // The rows run 2, 5, 0, 3, 6, 1, 4, 7. None repeats because 3 and 8 have no common factor; a
      // new slant must keep that.
      const Vec2 place = {i + 0.5, (i * kSlant + 2) % kRays + 0.5};
      sum = sum + At(centre + place * (1.0 / kRays) + Vec2{-0.5, -0.5});
    }
    return sum * (1.0 / kRays);
  }

 private:
  const Rig& m_rig;
  const Scene& m_scene;
  std::array<std::vector<int>, 2> m_solids;
};

bool Differ(Colour a, Colour b) {
  constexpr double kContrast = 0.25;
  constexpr double kDark = 0.05;
  const Colour step = a - b;
  // Compares squares, which saves the roots, and measures the step against the brightness: greys
  // of 1.0 and 0.7 differ, 1.0 and 0.8 do not. `kDark` keeps tiny steps near black from counting.
  return Dot(step, step) > kContrast * kContrast * (Dot(a, b) + kDark);
}

}  // namespace

Tile::Tile(const Rig& rig, int left, int top, int side)
    : m_rig(rig), m_left(left), m_top(top), m_side(side) {
  // Half the diagonal with a border of one pixel, and room for the lens's uneven scale.
  const double reach = 0.85 * (side + 2);
  const Vec2 centre = {left + side / 2.0, top + side / 2.0};
  // Looks to the left and right of the middle, so a tile across the border between the eyes gets a
  // cone for both. Elsewhere both turns find the same eye and store the same cone.
  for (const double across : {-reach, reach}) {
    const Eye eye = rig.EyeAt(centre + Vec2{across, 0});
    const FisheyeLens& lens = rig.Lens(eye);
    const Ray axis = rig.RayAlong(eye, lens.Unproject(centre).direction);
    m_sights[static_cast<size_t>(eye)] = Cone{axis, reach * lens.PixelAngle()};
  }
}

bool Tile::ShowsAny(std::span<const Sphere> spheres) const {
  for (const Sphere& sphere : spheres) {
    for (const auto& sight : m_sights) {
      if (sight && sight->Touches(sphere)) return true;
    }
  }
  return false;
}

void Tile::Draw(const Scene& scene, ColourSpace space, Picture& picture) const {
  const Sampler sampler(m_rig, scene, m_sights);
  const auto centreOf = [this](int x, int y) { return Vec2{m_left + x + 0.5, m_top + y + 0.5}; };

  const int pitch = m_side + 2;
  std::vector<Colour> bordered(pitch * pitch);
  // The border gives each pixel of the tile four neighbours to compare with, so edges along the
  // seam between tiles are found too. The tile's own first pixel is at index pitch + 1.
  for (int i = 0; i < pitch * pitch; ++i)
    bordered[i] = sampler.At(centreOf(i % pitch - 1, i / pitch - 1));

  // Cuts off the part of the tile that reaches past the picture, where there is no pixel to write.
  for (int y = 0; y < std::min(m_side, picture.height - m_top); ++y) {
    for (int x = 0; x < std::min(m_side, picture.width - m_left); ++x) {
      const Colour* const here = &bordered[(y + 1) * pitch + x + 1];
      const bool onEdge = std::ranges::any_of(
          std::array{-pitch, -1, 1, pitch}, [here](int step) { return Differ(*here, here[step]); });
      // The finer colour is not put back into `bordered`, so the choice for the next pixels does
      // not depend on the order of drawing.
      const Codes codes = Encode(onEdge ? sampler.Around(centreOf(x, y)) : *here, space);
      const size_t pixel = static_cast<size_t>(m_top + y) * picture.width + m_left + x;
      for (size_t plane = 0; plane < codes.size(); ++plane)
        picture.planes[plane][pixel] = codes[plane];
    }
  }
}

}  // namespace vyr::clip_maker
