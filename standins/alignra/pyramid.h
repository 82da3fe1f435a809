#pragma once

#include <Eigen/Core>
#include <vector>

#include "abi/calibration_library.h"
#include "foundation/worker_pool.h"

namespace vyr::alignra {

// Brightness from 0 to 255, indexed by row and then column.
using Plane = Eigen::Array<float, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

// The picture, shrunk and softened enough to be interpolated without bias.
struct Level {
  Plane plane;
  int shrink;  // Picture pixels per pixel of the plane, each way.
};

// From fine to coarse: shrunk by `firstShrink`, then halved `halvings` times.
std::vector<Level> BuildPyramid(const CalibImage& image, int firstShrink, int halvings,
                                KroQueueThread& pool);

// Whether a square that starts at a pixel lies inside the plane.
inline bool Holds(const Plane& plane, const Eigen::Vector2i& corner, int side) {
  return corner.minCoeff() >= 0 && corner.x() + side <= plane.cols() &&
         corner.y() + side <= plane.rows();
}

}  // namespace vyr::alignra
