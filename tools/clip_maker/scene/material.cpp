/*
 * Paints surfaces from a tint and a few shared patterns. Paint picks one painter by material, and
 * the painter layers grain, cells and joints over the tint. The helpers turn metres into pattern
 * units and scale the blur by the same frequency, so that detail fades out as pixels grow wider
 * than it.
 */
#include "tools/clip_maker/scene/material.h"

namespace vyr::clip_maker {
namespace {

constexpr Colour kCream = {0.92, 0.86, 0.72};

// Fractal blobs of which `frequency` fit in a metre.
double Grain(const SurfacePoint& point, Vec2 frequency, double roughness = 0.7) {
  // Shifts the pattern by 31.7 blobs per variant, so that solids of one material show different
  // parts of it.
  const Vec2 place = {point.place.x * frequency.x + 31.7 * point.variant,
                      point.place.y * frequency.y};
  // The finer of the two directions decides when detail disappears.
  return Fractal(place, point.blur * std::max(frequency.x, frequency.y), roughness);
}

// One random value per cell of a grid, fading to 0 where a pixel covers whole cells.
double Cells(const SurfacePoint& point, Vec2 frequency) {
  // Ramp falls here, because its first bound is the larger. At 2 cells per metre the cells are at
  // full strength up to a blur of 0.2 metres and gone at 0.5.
  const double sharpness = Ramp(1, 0.4, point.blur * std::max(frequency.x, frequency.y));
  return sharpness * CellNoise(Floor(point.place.x * frequency.x) + 100 * point.variant,
                               Floor(point.place.y * frequency.y));
}

// How much of the pixel the joints between those cells cover.
double Joints(const SurfacePoint& point, Vec2 frequency, double width) {
  const auto lines = [&](double position, double perMetre) {
    return Lines(position * perMetre, width * perMetre, point.blur * perMetre);
  };
  // Multiplying the uncovered shares counts crossings once: two halves cover 0.75, not 1.
  return 1 - (1 - lines(point.place.x, frequency.x)) * (1 - lines(point.place.y, frequency.y));
}

// A grid of half-metre tiles.
Colour Tiles(Colour tint, const SurfacePoint& point) {
  constexpr Vec2 kPerMetre = {2, 2};
  const Colour tile = Mix(tint, kCream, Ramp(-0.7, 1.1, Cells(point, kPerMetre)));
  const Colour veined = tile * (0.86 + 0.26 * Grain(point, {4, 4}, 0.8));
  return Mix(veined, {0.10, 0.08, 0.07}, Joints(point, kPerMetre, 0.02));
}

Colour Stone(Colour tint, const SurfacePoint& point) {
  // Here the width is in courses, not metres: 0.035 / 2.2 is a joint of about 1.6 cm.
  const double courses = Lines(point.place.y * 2.2, 0.035, point.blur * 2.2);
  return tint * ((0.9 + 0.3 * Grain(point, {5, 5}, 0.8)) * (1 - 0.55 * courses));
}

Colour Planks(Colour tint, const SurfacePoint& point) {
  constexpr Vec2 kPerMetre = {0.9, 7};
  const double shade = 1 + 0.25 * Cells(point, kPerMetre) + 0.4 * Grain(point, {5, 14}, 0.75);
  return tint * (shade * (1 - 0.8 * Joints(point, kPerMetre, 0.012)));
}

Colour Leaves(Colour tint, const SurfacePoint& point) {
  // Leaves grow with the root of the solid's size: a half width of 4 metres gives 2.5 blobs per
  // metre.
  const double light = Grain(point, Vec2{5, 5} * (1 / std::sqrt(point.size)), 0.9);
  return Mix(tint * 0.2, tint * Colour{2.2, 1.7, 1}, Ramp(-0.8, 0.9, light));
}

Colour Globe(Colour tint, const SurfacePoint& point) {
  const double height = Grain(point, Vec2{2.5, 2.5} * (1 / point.size), 0.6);
  const Colour land = Mix({0.12, 0.42, 0.08}, {0.85, 0.62, 0.25}, Ramp(0.1, 0.6, height));
  const Colour map = Mix(tint * (1 + 0.6 * height), land, Ramp(0.04, 0.12, height));
  // Half the way round a ball is pi * size metres and gets 6 lines, so the full circle closes on
  // 12.
  const double meridians = 6 / (kPi * point.size);
  return Mix(map, kCream, 0.7 * Joints(point, {meridians, meridians}, 0.005));
}

Colour Windows(Colour tint, const SurfacePoint& point) {
  constexpr Vec2 kPerMetre = {0.5, 0.4};
  const Colour glass =
      Mix({0.02, 0.05, 0.10}, {0.35, 0.55, 0.75}, Ramp(-0.6, 1.2, Cells(point, kPerMetre)));
  // Cells measure 2 by 2.5 metres and the joints are 0.7 wide, which leaves panes of 1.3 by 1.8
  // metres.
  return Mix(glass, tint * (1 + 0.2 * Grain(point, {0.3, 0.3})), Joints(point, kPerMetre, 0.7));
}

Colour Stripes(Colour tint, const SurfacePoint& point) {
  const double perMetre = 3 / (kPi * point.size);
  const double across = Lines(point.place.x * perMetre, 0.5, point.blur * perMetre);
  // The dark band is solid up to 0.16 of the half width from the middle and ends at 0.2.
  const double band = Ramp(0.2, 0.16, std::abs(point.place.y) / point.size);
  return Mix(Mix(tint, kCream, across), tint * 0.35, band);
}

}  // namespace

Colour Paint(Material material, Colour tint, const SurfacePoint& point) {
  // In the order of the materials.
  constexpr Colour (*kPainters[])(Colour, const SurfacePoint&) = {Tiles, Stone,   Planks, Leaves,
                                                                  Globe, Windows, Stripes};
  // A new material needs its painter at the same position in the table.
  return kPainters[static_cast<size_t>(material)](tint, point);
}

}  // namespace vyr::clip_maker
