// The per-pixel stage of a frame: look the source point up, sample there, weigh, store.
#pragma once

#include "foundation/packed_image.h"
#include "optra/maps/coordinate_map.h"
#include "optra/projection/row_projector.h"
#include "optra/remap/source_picture.h"
#include "optra/simd_level.h"

namespace vyr {

// Everything that the rows of one frame read. The destination holds the placed picture.
struct RemapFrame {
  const CPackedImage& source;
  const CPackedImage& destination;
  EPixelFormat outputFormat;
  PictureSize output;
  ELayout layout;
  // The source points come from the filled map or, without one, from the projector.
  const KroCoordinateFullMap* map;
  const RowProjector* projector;
};

// Only the RGB rows move pixels as the layout says; the others keep them where they are.
constexpr ELayout PlacementOf(EPixelFormat format, ELayout layout) {
  return IsRgb(format) ? layout : ELayout::kSideBySide;
}

// Renders the output rows [first, end). Disjoint ranges may run at once. A pixel without source
// becomes black with neutral chroma.
using RowFunction = void (*)(const RemapFrame& frame, int first, int end);

// Null for a format that the engine cannot read. v210 has scalar rows only.
RowFunction SelectRowFunction(EPixelFormat input, EPixelFormat output, ESimdLevel simd);

}  // namespace vyr
