// What the engine renders (the output mode) and how it lies in the destination (the layout).
#pragma once

#include <cstdint>

namespace vyr {

enum class EOutputMode : int32_t {
  kPassThrough = 1,
  kSingleEquirect = 2,
  kDualEquirect = 3,
  kSinglePerspective = 4,
  kDualPerspective = 5,
};

// W x H is the output size. The layouts that move pixels (stacked, centred) do so in RGB only.
enum class ELayout : int32_t {
  kSideBySide = 1,   // W = 2H.
  kStacked = 2,      // W = 2H; each eye centred in one half of a W x 2H picture.
  kStackedHalf = 3,  // W = 2H; stacked in a W x H picture by keeping every other row.
  kDualCircle = 4,   // Perspective; the angle of view spans each eye's width.
  kDualFull = 5,     // Perspective; the angle of view spans each eye's diagonal.
  kDualFullAlt = 6,
  kSingle = 100,         // W = H.
  kSingleCentred = 101,  // W = H; centred in a 2W x H picture.
  kSingleFull = 102,     // Perspective; the angle of view spans the diagonal.
  kSingleFullAlt1 = 103,
  kSingleFullAlt2 = 104,
  kSingleFullAlt3 = 105,
};

struct PictureSize {
  int width = 0;
  int height = 0;

  bool operator==(const PictureSize&) const = default;
};

// Far beyond any camera, and small enough for row bytes to fit an int.
inline constexpr int kMaxPictureSide = 1 << 16;

constexpr bool IsUsableSize(PictureSize size) {
  return size.width > 0 && size.width <= kMaxPictureSide && size.height > 0 &&
         size.height <= kMaxPictureSide;
}

// Whether `layout` is one of those made for `mode`. The pass-through mode has none of its own.
constexpr bool IsLayoutOf(EOutputMode mode, ELayout layout) {
  const auto within = [layout](ELayout first, ELayout last) {
    return first <= layout && layout <= last;
  };
  switch (mode) {
    case EOutputMode::kSingleEquirect:
      return within(ELayout::kSingle, ELayout::kSingleCentred);
    case EOutputMode::kDualEquirect:
      return within(ELayout::kSideBySide, ELayout::kStackedHalf);
    case EOutputMode::kSinglePerspective:
      return within(ELayout::kSingleFull, ELayout::kSingleFullAlt3);
    case EOutputMode::kDualPerspective:
      return within(ELayout::kDualCircle, ELayout::kDualFullAlt);
    default:
      return false;
  }
}

constexpr bool IsKnownLayout(ELayout layout) {
  return (ELayout::kSideBySide <= layout && layout <= ELayout::kDualFullAlt) ||
         (ELayout::kSingle <= layout && layout <= ELayout::kSingleFullAlt3);
}

// The size of the picture that holds an output of the given size.
constexpr PictureSize DestinationSize(PictureSize output, ELayout layout) {
  if (layout == ELayout::kStacked) return {output.width, 2 * output.height};
  if (layout == ELayout::kSingleCentred) return {2 * output.width, output.height};
  return output;
}

}  // namespace vyr
