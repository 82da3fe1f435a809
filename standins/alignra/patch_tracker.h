#pragma once

#include <optional>

#include "standins/alignra/pyramid.h"

namespace vyr::alignra {

struct TrackedShift {
  Eigen::Vector2d shift;
  Eigen::Matrix2d covariance;  // In square pixels.
};

// Refines, to a small fraction of a pixel, the shift that takes the patch around a pixel corner to
// its twin. The twin may be brighter, or slightly sheared as a slanted surface is. Nothing when the
// shift does not settle near the guess or the twin does not fit.
std::optional<TrackedShift> TrackPatch(const Plane& plane, const Eigen::Vector2i& centre,
                                       const Eigen::Vector2d& guess, double leastCorrelation);

}  // namespace vyr::alignra
