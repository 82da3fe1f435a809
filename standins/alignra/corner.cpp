/*
 * Averages products of slopes over small windows to score each pixel of a cell by its weaker
 * principal direction, then returns the best pixel if it reaches the threshold.
 */
#include "standins/alignra/corner.h"

namespace vyr::alignra {
namespace {

constexpr int kWindow = 3;

// The mean over every window that fits.
Plane WindowMeans(const Plane& values) {
  const Eigen::Index side = values.rows() - (kWindow - 1);
  const Plane rows = values.topRows(side) + values.middleRows(1, side) + values.bottomRows(side);
  return (rows.leftCols(side) + rows.middleCols(1, side) + rows.rightCols(side)) /
         (kWindow * kWindow);
}

}  // namespace

std::optional<Eigen::Vector2i> FindCorner(const Plane& plane, const Eigen::Vector2i& cell, int side,
                                          double leastContrast) {
  const int span = side + kWindow - 1;
  const Eigen::Vector2i start = cell.array() - kWindow / 2;
  // A window reaches one pixel beyond the cell and a slope one further, so a cell of side 8 needs
  // 12 by 12 pixels, starting two before it.
  if (!Holds(plane, start.array() - 1, span + 2)) return std::nullopt;
  const auto shifted = [&](int x, int y) {
    return plane.block(start.y() + y, start.x() + x, span, span);
  };
  const Plane slopeX = (shifted(1, 0) - shifted(-1, 0)) / 2;
  const Plane slopeY = (shifted(0, 1) - shifted(0, -1)) / 2;

  // The smaller eigenvalue of the slopes' second moments.
  const Plane xx = WindowMeans(slopeX.square());
  const Plane yy = WindowMeans(slopeY.square());
  const Plane xy = WindowMeans(slopeX * slopeY);
  const Plane weakest = (xx + yy) / 2 - (((xx - yy) / 2).square() + xy.square()).sqrt();

  Eigen::Vector2i best;
  // The eigenvalue is a mean squared slope, hence the squared threshold.
  if (weakest.maxCoeff(&best.y(), &best.x()) < leastContrast * leastContrast) return std::nullopt;
  // WindowMeans drops the border again, so index 0 is the cell's own first pixel.
  return cell + best;
}

}  // namespace vyr::alignra
