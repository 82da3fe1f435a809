#pragma once

#include <optional>

#include "standins/alignra/pyramid.h"

namespace vyr::alignra {

// The pixel of a square cell around which the picture changes most in its weakest direction.
// Nothing when that is less than `leastContrast` codes per pixel, or the cell is at the edge.
std::optional<Eigen::Vector2i> FindCorner(const Plane& plane, const Eigen::Vector2i& cell, int side,
                                          double leastContrast);

}  // namespace vyr::alignra
