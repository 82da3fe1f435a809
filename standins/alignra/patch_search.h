#pragma once

#include <Eigen/Geometry>
#include <optional>

#include "standins/alignra/pyramid.h"

namespace vyr::alignra {

// The whole-pixel shift, among `shifts`, that takes the patch around a pixel to where it correlates
// best. Nothing when that is below `leastCorrelation`, or when another place fits almost as well,
// as on a repeating pattern.
std::optional<Eigen::Vector2i> SearchPatch(const Plane& plane, const Eigen::Vector2i& pixel,
                                           const Eigen::AlignedBox2i& shifts,
                                           double leastCorrelation);

}  // namespace vyr::alignra
