#pragma once

#include <vector>

#include "abi/calibration_library.h"
#include "standins/alignra/lens.h"
#include "standins/alignra/settings.h"

namespace vyr::alignra {

// One detail of the scene in both image circles, in pixels of the picture.
struct Match {
  Point left;
  Point right;
  Eigen::Matrix2d covariance;  // Of `right`.
};

// The angle off axis, in radians, up to which the picture is used.
double UsedHalfAngle(const OPTRA_T& calibration, const Settings& settings);

struct Matching {
  size_t corners = 0;  // That were looked for.
  std::vector<Match> matches;
};

// Takes corners from all over the left circle, looks for each along its epipolar curve in a coarse
// copy of the right circle, and follows it down to the finest. Some matches will be wrong.
Matching FindMatches(const CalibImage& image, const OPTRA_T& calibration, const Settings& settings);

}  // namespace vyr::alignra
