// Where in the source picture an output pixel comes from.
#pragma once

#include <cstddef>

namespace vyr {

// Source pixel p covers [p, p + 1). A weight of 0 means that the output pixel has no source.
struct SourcePoint {
  double x = -1;
  double y = -1;
  double weight = 0;

  bool operator==(const SourcePoint&) const = default;
};

enum class EOptraResult { kHasSource = 0, kNoSource = 1 };

// Vector code may read and write this many values beyond the end of each array of a point row.
inline constexpr int kPointRowPadding = 8;

// The source points of consecutive output pixels as the remap rows consume them: one array per
// component, in single precision (finer than 1/1000 pixel in a picture 16384 wide).
template <typename Float>
struct BasicPointRow {
  Float* x;
  Float* y;
  Float* weight;

  // The floats that a row of `width` points takes, and the row that lies in them.
  static size_t StorageSize(int width) {
    return 3 * (static_cast<size_t>(width) + kPointRowPadding);
  }
  static BasicPointRow In(Float* storage, int width) {
    const size_t length = StorageSize(width) / 3;
    return {storage, storage + length, storage + 2 * length};
  }

  BasicPointRow From(int column) const { return {x + column, y + column, weight + column}; }
  SourcePoint Get(int column) const { return {x[column], y[column], weight[column]}; }
  void Set(int column, const SourcePoint& point) const {
    x[column] = static_cast<float>(point.x);
    y[column] = static_cast<float>(point.y);
    weight[column] = static_cast<float>(point.weight);
  }
};

using PointRow = BasicPointRow<float>;
using ConstPointRow = BasicPointRow<const float>;

}  // namespace vyr
