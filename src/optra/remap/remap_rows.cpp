/*
 * Renders a range of output rows into the destination. For each row, RemapRows takes the source
 * points from the map or has the projector compute them, Place says which columns go to which
 * destination pixels, and the given run function handles each stretch. SelectRowFunction looks up
 * the row function for a pair of formats and a SIMD level.
 */
#include "optra/remap/remap_rows.h"

#include <algorithm>
#include <array>
#include <vector>

#include "optra/remap/row_functions.h"

namespace vyr {
namespace {

// Output columns [first, end) and the destination pixel that the first of them goes to.
struct PlacedRun {
  // Both ends are 0 by default, so a run made with {} is empty.
  int first = 0;
  int end = 0;
  int column = 0;
  int row = 0;
};

// A row stays whole or is split between the eyes; a run that is not needed is empty.
std::array<PlacedRun, 2> Place(PictureSize output, ELayout layout, int row) {
  const auto [width, height] = output;
  // Puts the left half above the right one, in the same columns: at a width of 4000, output
  // columns 0 and 2000 both go to destination column 1000.
  const auto stack = [width = width](int upperRow, int lowerRow) -> std::array<PlacedRun, 2> {
    return {
        {{0, width / 2, width / 4, upperRow}, {width / 2, width, width / 2 - width / 4, lowerRow}}};
  };
  if (layout == ELayout::kStacked) return stack(row, row + height);
  if (layout == ELayout::kStackedHalf) {
    // Only even rows are kept. At a height of 1000, row 10 goes to rows 5 and 505. At a height of
    // 5, row 0 would go to 0 and 2, and row 4 goes to 2 and 4, so both want row 2.
    if (row % 2 != 0) return {};
    std::array<PlacedRun, 2> runs = stack(row / 2, row / 2 + height / 2);
    // At an odd height both eyes reach the middle row, from different workers. The upper one wins.
    if (row == 0 && height % 2 != 0) runs[1] = {};
    return runs;
  }
  return {{{0, width, layout == ELayout::kSingleCentred ? width / 2 : 0, row}, {}}};
}

SourcePicture PictureOf(const CPackedImage& view, ELayout layout) {
  return {.data = view.GetData(),
          .width = static_cast<int>(view.GetWidth()),
          .height = static_cast<int>(view.GetHeight()),
          .rowBytes = static_cast<int>(view.GetRowBytes()),
          .wholePicture = IsLayoutOf(EOutputMode::kSingleEquirect, layout)};
}

struct RowFunctions {
  EPixelFormat format;
  RowFunction scalar;
  RowFunction sse41;
  RowFunction avx2;
};

constexpr RowFunctions kRowFunctions[] = {
    {EPixelFormat::kRgb24, RemapRowsRGB24, RemapRowsRGB24_SSE41, RemapRowsRGB24_AVX2},
    {EPixelFormat::kRgb24Swapped, RemapRowsRGB24Swapped, RemapRowsRGB24Swapped_SSE41,
     RemapRowsRGB24Swapped_AVX2},
    {EPixelFormat::kRgb48, RemapRowsRGB48, RemapRowsRGB48_SSE41, RemapRowsRGB48_AVX2},
    {EPixelFormat::kYuy2, RemapRowsYUY2, RemapRowsYUY2_SSE41, RemapRowsYUY2_AVX2},
    {EPixelFormat::kV210, RemapRowsV210, RemapRowsV210, RemapRowsV210},
    {EPixelFormat::kV216, RemapRowsV216, RemapRowsV216_SSE41, RemapRowsV216_AVX2},
};

}  // namespace

RowFunction SelectRowFunction(EPixelFormat input, EPixelFormat output, ESimdLevel simd) {
  if (!IsRgb(input) && !IsYCbCr422(input)) return nullptr;
  const bool swaps = input == EPixelFormat::kRgb24 && output == EPixelFormat::kRgb24Swapped;
  // The result of the search is used unchecked, so each format that passes the first test needs an
  // entry in the table.
  const RowFunctions& functions =
      *std::ranges::find(kRowFunctions, swaps ? output : input, &RowFunctions::format);
  if (simd == ESimdLevel::kAvx2) return functions.avx2;
  return simd == ESimdLevel::kSse41 ? functions.sse41 : functions.scalar;
}

void RemapRows(const RemapFrame& frame, int first, int end, RunFunction remapRun) {
  const SourcePicture source = PictureOf(frame.source, frame.layout);
  const EPixelFormat format = frame.destination.GetFormat();
  const ELayout placement = PlacementOf(format, frame.layout);
  const int width = frame.output.width;
  // Needed only without a map. Each call has its own buffer, and ProjectRow overwrites it, so a
  // row's points last only until the next row.
  std::vector<float> projected(frame.map ? 0 : PointRow::StorageSize(width));
  const auto pointsOf = [&](int row) {
    if (frame.map) return frame.map->Row(row);
    frame.projector->ProjectRow(row, PointRow::In(projected.data(), width));
    return ConstPointRow::In(projected.data(), width);
  };

  for (int row = first; row < end; ++row) {
    const ConstPointRow points = pointsOf(row);
    for (const PlacedRun& run : Place(frame.output, placement, row)) {
      // The size_t keeps the row offset from being multiplied in a narrower type.
      uint8_t* out = frame.destination.GetData() +
                     size_t{frame.destination.GetRowBytes()} * run.row +
                     MinimumRowBytes(format, run.column);
      // Empty runs arrive here too, so the function must accept a count of 0.
      remapRun(source, points.From(run.first), run.end - run.first, out);
    }
  }
}

}  // namespace vyr
