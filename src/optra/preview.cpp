/*
 * Builds a preview by copying whole cells from source to output without changing a value. The two
 * public operations check the request and describe the picture as a plan: a first source row and
 * runs of cells. Render picks the cell size for the format, and the pool then runs ranges of
 * output rows. Each row is first painted black and then overlaid with the parts of the runs that
 * fall inside the source, so whatever lies outside stays black.
 */
#include "optra/preview.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

namespace vyr {
namespace {

constexpr int kMaxOfferedStep = 16;

// Output cells that follow each other and come from source cells a step apart.
struct CellRun {
  int to;
  int from;
  int count;
};

struct PreviewPlan {
  int top;  // The source row of the first output row.
  std::vector<CellRun> runs;
  int clearedBytes;  // Of each output row.
};

// A cell is what is copied whole: an RGB pixel, or a pair of 4:2:2 pixels.
template <size_t kBytes>
using Cell = std::array<uint8_t, kBytes>;

// In the two 4:2:2 formats luma is 0 and chroma sits at its midpoint, since zero chroma would show
// as a colour. v216 has 16-bit little-endian samples, so the bytes 0, 128 make 32768.
constexpr Cell<3> kRgb24Black = {0, 0, 0};
constexpr Cell<4> kYuy2Black = {0, 128, 0, 128};
constexpr Cell<8> kV216Black = {0, 128, 0, 0, 0, 128, 0, 0};

int PixelsPerCell(EPixelFormat format) { return IsRgb(format) ? 1 : 2; }

// The part of the run that lies within the source's cells.
CellRun Clip(CellRun run, int64_t step, int sourceCells) {
  // Counts the run's cells whose source position is below `limit`, a division rounded up. With
  // from -3, step 2, count 10 and 8 source cells, two lie before 0 and six before 8, so four
  // remain, starting at source cell 1.
  const auto cellsBefore = [&](int64_t limit) {
    return static_cast<int>(
        std::clamp<int64_t>((limit - run.from + step - 1) / step, 0, run.count));
  };
  const int skipped = cellsBefore(0);
  const int count = cellsBefore(sourceCells) - skipped;
  // An empty run starts at cell 0, so CopyCells forms no pointer outside the rows.
  if (count == 0) return {};
  return {run.to + skipped, static_cast<int>(run.from + skipped * step), count};
}

template <size_t kBytes>
void CopyCells(const uint8_t* sourceRow, size_t step, CellRun run, uint8_t* row) {
  const uint8_t* from = sourceRow + kBytes * run.from;
  uint8_t* to = row + kBytes * run.to;
  // Neighbouring cells can go in one block; larger steps must gather them one by one.
  if (step == 1) {
    std::memcpy(to, from, kBytes * run.count);
    return;
  }
  for (int i = 0; i < run.count; ++i)
    std::memcpy(to + kBytes * i, from + kBytes * step * i, kBytes);
}

template <size_t kBytes>
void RenderRow(const PreviewRequest& request, const PreviewPlan& plan, int row, uint8_t* out) {
  const int64_t sourceRow = plan.top + int64_t{request.step} * row;
  // The row is already black, so leaving it is enough.
  if (sourceRow < 0 || sourceRow >= request.sourceHeight) return;
  const auto* in = static_cast<const uint8_t*>(request.source) + request.sourceRowBytes * sourceRow;
  const int sourceCells = request.sourceWidth / PixelsPerCell(request.format);
  for (const CellRun& run : plan.runs) {
    CopyCells<kBytes>(in, request.step, Clip(run, request.step, sourceCells), out);
  }
}

// Clip divides by the step, and the row lengths bound what is copied and cleared, so this must
// pass before a plan is made.
bool IsSound(const PreviewRequest& request) {
  return request.source && request.destination && request.step >= 1 &&
         IsUsableSize({request.sourceWidth, request.sourceHeight}) &&
         IsUsableSize({request.width, request.height}) &&
         request.sourceRowBytes >= MinimumRowBytes(request.format, request.sourceWidth) &&
         request.rowBytes >= MinimumRowBytes(request.format, request.width);
}

template <size_t kBytes>
void RenderCells(const PreviewRequest& request, const PreviewPlan& plan, const Cell<kBytes>& black,
                 KroFastSwapLeftRightQueueThread& pool) {
  std::vector<uint8_t> blackRow(plan.clearedBytes);
  for (size_t i = 0; i < blackRow.size(); ++i) blackRow[i] = black[i % kBytes];
  // Rows share only data that is read, and each writes its own output row, so they can run in any
  // order.
  const auto renderRows = [&](int first, int end) {
    for (int row = first; row < end; ++row) {
      uint8_t* out = static_cast<uint8_t*>(request.destination) + int64_t{request.rowBytes} * row;
      std::ranges::copy(blackRow, out);
      RenderRow<kBytes>(request, plan, row, out);
    }
  };
  pool.RunRows(renderRows, request.height);
}

// The black cell's type carries the cell size into the templates.
bool Render(const PreviewRequest& request, const PreviewPlan& plan,
            KroFastSwapLeftRightQueueThread& pool) {
  switch (request.format) {
    case EPixelFormat::kRgb24:
      RenderCells(request, plan, kRgb24Black, pool);
      return true;
    case EPixelFormat::kYuy2:
      RenderCells(request, plan, kYuy2Black, pool);
      return true;
    case EPixelFormat::kV216:
      RenderCells(request, plan, kV216Black, pool);
      return true;
    default:
      return false;
  }
}

}  // namespace

bool IsOfferedStep(int step) {
  // The sign test matters: the lowest int, cast to unsigned, also has a single bit.
  return step <= kMaxOfferedStep && step > 0 && std::has_single_bit(static_cast<unsigned>(step));
}

bool SwapLeftRightHalves(const PreviewRequest& request, KroFastSwapLeftRightQueueThread& pool) {
  if (!IsSound(request)) return false;
  const int pixelsPerCell = PixelsPerCell(request.format);
  const int cells = request.width / pixelsPerCell;
  // With a source 10 pixels wide in YUY2, an eye is 5 wide and the second begins at pair 3, which
  // is pixel 6.
  const int eyeSize = request.sourceWidth / 2;
  // A pair that straddles the source's middle is passed over; splitting it would swap Cb and Cr.
  const int secondEye = (eyeSize + pixelsPerCell - 1) / pixelsPerCell;
  // The second run is placed from the right edge. With 5 output cells the runs fill 0 to 1 and 3
  // to 4, and cell 2 stays black.
  const PreviewPlan plan = {
      .top = (request.sourceHeight - eyeSize) / 2,
      .runs = {{.to = 0, .from = secondEye, .count = cells / 2},
               {.to = cells - cells / 2, .from = 0, .count = cells / 2}},
      .clearedBytes = request.rowBytes,
  };
  return Render(request, plan, pool);
}

bool CropSingleLens(const PreviewRequest& request, KroFastSwapLeftRightQueueThread& pool) {
  if (!IsSound(request) || !IsOfferedStep(request.step)) return false;
  // A height of 1080 at step 8 gives 135, made even as 134; 4:2:2 needs whole pairs.
  const int side = (request.sourceHeight / request.step) & ~1;
  if (request.width != side || request.height != side) return false;
  const int pixelsPerCell = PixelsPerCell(request.format);
  // Negative for an upright source, and then still rounded down.
  const double marginPixels = (request.sourceWidth - request.sourceHeight) / 2.0;
  // For 1920 by 1080 the margin is 420 pixels, which is cell 420 in RGB24 and cell 210 in 4:2:2.
  const int firstCell = static_cast<int>(std::floor(marginPixels / pixelsPerCell));
  // Only the picture's own bytes are cleared here, so padding at the end of a row keeps its
  // contents.
  const PreviewPlan plan = {
      .top = 0,
      .runs = {{.to = 0, .from = firstCell, .count = side / pixelsPerCell}},
      .clearedBytes = static_cast<int>(MinimumRowBytes(request.format, side)),
  };
  return Render(request, plan, pool);
}

}  // namespace vyr
