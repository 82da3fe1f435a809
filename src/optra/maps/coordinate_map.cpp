/*
 * Holds a grid of source points in one block of floats and answers lookups from it. A filler calls
 * Allocate, writes the rows through RowToFill, and Lookup then reads them back as nodes. The full
 * map returns the pixel's own node, while the mini map blends the four nodes around the pixel,
 * with a separate grid for each half so that the two halves are not mixed.
 */
#include "optra/maps/coordinate_map.h"

#include <algorithm>

namespace vyr {
namespace {

// Rounds up and adds a closing node: 10 pixels at step 4 give 3 + 1 = 4.
int NodeCount(int pixels, int step) { return (pixels + step - 1) / step + 1; }

SourcePoint Mix(const SourcePoint& a, const SourcePoint& b, double share) {
  const auto mix = [share](double from, double to) { return (1 - share) * from + share * to; };
  return {mix(a.x, b.x), mix(a.y, b.y), mix(a.weight, b.weight)};
}

}  // namespace

std::span<const float> KroCoordinateMap::GetData() const {
  if (!m_storage) return {};
  return {RowStart(0), FloatCount()};
}

bool KroCoordinateMap::Allocate() {
  // A block already held is kept for a refill; it still fits because the size is fixed at
  // construction.
  if (!m_storage && FloatCount() > 0)
    m_storage = platform::AllocateLargeBlock(FloatCount() * sizeof(float));
  return m_storage || FloatCount() == 0;
}

bool KroCoordinateMap::Covers(int column, int row) const {
  return column >= 0 && column < m_size.width && row >= 0 && row < m_size.height;
}

SourcePoint KroCoordinateMap::Node(int column, int row) const {
  return m_storage ? Row(row).Get(column) : SourcePoint{};
}

size_t KroCoordinateMap::FloatCount() const {
  return PointRow::StorageSize(m_grid.width) * m_grid.height * m_gridCount;
}

float* KroCoordinateMap::RowStart(int row) const {
  return reinterpret_cast<float*>(m_storage.get()) + PointRow::StorageSize(m_grid.width) * row;
}

bool KroCoordinateFullMap::Lookup(int column, int row, SourcePoint& entry) const {
  if (!Covers(column, row)) return false;
  entry = Node(column, row);
  return entry.weight > 0;
}

KroCoordinateMiniMap::KroCoordinateMiniMap(PictureSize size, int step)
    : KroCoordinateMap(size, step, {NodeCount(size.width / 2, step), NodeCount(size.height, step)},
                       2) {}

bool KroCoordinateMiniMap::Lookup(int column, int row, SourcePoint& entry) const {
  if (!Covers(column, row)) return false;
  const int half = GetWidth() / 2;
  const int step = GetStep();
  const int inHalf = column < half ? column : column - half;
  const int left = inHalf / step;
  // An odd width gives the right half one column more. At width 9 and step 4, column 8 has left =
  // 1, already the last node, so left + 1 must be held back.
  const int right = std::min(left + 1, GetGridColumns() - 1);
  // The right half's grid rows start after all those of the left half.
  const int top = row / step + (column < half ? 0 : GetGridRows());
  const double across = static_cast<double>(inHalf % step) / step;
  const double down = static_cast<double>(row % step) / step;
  entry = Mix(Mix(Node(left, top), Node(right, top), across),
              Mix(Node(left, top + 1), Node(right, top + 1), across), down);
  return true;
}

int KroCoordinateMiniMap::NodeColumn(bool rightHalf, int gridColumn) const {
  const int half = GetWidth() / 2;
  // The last node would overshoot: in a half of 10 pixels at step 4, node 3 sits at 9 instead of
  // 12.
  if (gridColumn == GetGridColumns() - 1) return (rightHalf ? GetWidth() : half) - 1;
  return (rightHalf ? half : 0) + gridColumn * GetStep();
}

int KroCoordinateMiniMap::NodeRow(int gridRow) const {
  return gridRow == GetGridRows() - 1 ? GetHeight() - 1 : gridRow * GetStep();
}

std::unique_ptr<KroCoordinateMap> CreateCoordinateMap(PictureSize size, int step) {
  if (step == 1) return std::make_unique<KroCoordinateFullMap>(size);
  return std::make_unique<KroCoordinateMiniMap>(size, step);
}

}  // namespace vyr
