/*
 * Works out what the glowing slate shows at a point, and where its parts lie in the scene. Three
 * rows of equal cells hold the layout, and drawing, reading and comparing frames take their cell
 * centres from these same rows, so a change to a row reaches all of them. SlateColour goes from a
 * point to a cell and on to a dot, a bit or a chart colour. ReadFrameNumber goes the other way,
 * from the lamps' centres back to a number.
 */
#include "tools/clip_maker/scene/slate.h"

#include <optional>
#include <utility>

#include "tools/clip_maker/colour_space.h"

namespace vyr::clip_maker {
namespace {

constexpr Colour kUnlit = {0.010, 0.012, 0.016};
constexpr Colour kLamp = {0.95, 0.95, 0.95};
constexpr Colour kAmber = {1.0, 0.55, 0.08};

// Equal cells side by side, centred on the slate.
struct Row {
  size_t cells;
  double pitch;
  double y;
  Vec2 halfCell;

  Vec2 Centre(size_t cell) const {
    // Four cells with a pitch of 0.32 have their centres at -0.48, -0.16, 0.16 and 0.48.
    return {(static_cast<double>(cell) - static_cast<double>(cells - 1) / 2) * pitch, y};
  }

  std::optional<size_t> CellAt(Vec2 place) const {
    if (std::abs(place.y - y) >= halfCell.y) return std::nullopt;
    for (size_t cell = 0; cell < cells; ++cell) {
      if (std::abs(place.x - Centre(cell).x) < halfCell.x) return cell;
    }
    return std::nullopt;
  }
};

constexpr Row kDigits = {4, 0.32, 0.26, {0.125, 0.175}};
constexpr Row kLamps = {8, 0.21, -0.07, {0.095, 0.095}};  // The highest bit first.
constexpr Row kChart = {kChartColours.size(), 0.28, -0.34, {0.13, 0.125}};

// Five dots across and seven down; the top bit is the left dot.
constexpr uint8_t kFont[10][7] = {
    {14, 17, 17, 17, 17, 17, 14}, {4, 12, 4, 4, 4, 4, 14},  {14, 17, 1, 2, 4, 8, 31},
    {30, 1, 1, 14, 1, 1, 30},     {2, 6, 10, 18, 31, 2, 2}, {31, 16, 30, 1, 1, 17, 14},
    {6, 8, 16, 30, 17, 17, 14},   {31, 1, 2, 4, 8, 8, 8},   {14, 17, 17, 14, 17, 17, 14},
    {14, 17, 17, 15, 1, 2, 12},
};

int DigitAt(size_t cell, int number) {
  // Drops the digits to the right of the cell: for 1234 and cell 1 it divides twice, which leaves
  // 12 and gives 2. A number above 9999 loses its higher digits.
  for (size_t later = cell + 1; later < kDigits.cells; ++later) number /= 10;
  return number % 10;
}

int BitAt(size_t lamp, int number) { return number >> (kLamps.cells - 1 - lamp) & 1; }

bool DigitCovers(size_t cell, Vec2 place, int number) {
  const Vec2 centre = kDigits.Centre(cell);
  const int64_t fromRight = Floor(2.5 - 2.5 * (place.x - centre.x) / kDigits.halfCell.x);
  const int64_t fromTop = Floor(3.5 - 3.5 * (place.y - centre.y) / kDigits.halfCell.y);
  // Rounding at the lower edge of a cell can give row 7, which the font does not have, so the row
  // stops at 6.
  return (kFont[DigitAt(cell, number)][std::min<int64_t>(fromTop, 6)] >> fromRight & 1) != 0;
}

Vec3 InScene(Vec2 place) { return kSlateCentre + Vec3{place.x, place.y, 0}; }

}  // namespace

Vec3 ChartPatchCentre(size_t patch) { return InScene(kChart.Centre(patch)); }

int ReadFrameNumber(const std::function<bool(Vec3)>& isBright) {
  int number = 0;
  for (size_t lamp = 0; lamp < kLamps.cells; ++lamp) {
    // The highest bit comes first, so each lamp doubles what was read before it: lit, dark, lit
    // gives 1, 2, 5.
    number = number * 2 + (isBright(InScene(kLamps.Centre(lamp))) ? 1 : 0);
  }
  return number;
}

Colour SlateColour(Vec2 place, int frame) {
  if (const auto digit = kDigits.CellAt(place)) {
    return DigitCovers(*digit, place, frame) ? kAmber : kUnlit;
  }
  if (const auto lamp = kLamps.CellAt(place)) {
    return BitAt(*lamp, frame) != 0 ? kLamp : kUnlit * 2;
  }
  if (const auto patch = kChart.CellAt(place)) {
    const auto [red, green, blue] = kChartColours[*patch];
    return {SrgbToLight(red), SrgbToLight(green), SrgbToLight(blue)};
  }
  return kUnlit;
}

std::vector<Sphere> SlateChanges(int frame, int otherFrame) {
  std::vector<Sphere> changes;
  for (const auto& [row, valueAt] : {std::pair{kDigits, &DigitAt}, std::pair{kLamps, &BitAt}}) {
    for (size_t cell = 0; cell < row.cells; ++cell) {
      // The radius is half the cell's diagonal, so the sphere holds the whole cell. From frame 9
      // to 10 two digits and two lamps change, which makes four spheres.
      if (valueAt(cell, frame) != valueAt(cell, otherFrame))
        changes.push_back({InScene(row.Centre(cell)), Length(row.halfCell)});
    }
  }
  return changes;
}

}  // namespace vyr::clip_maker
