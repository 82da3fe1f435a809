#pragma once

#include <span>

#include "standins/alignra/matcher.h"

namespace vyr::alignra {

// Errors are root mean squares of the vertical disparity, in degrees.
struct Fit {
  OPTRA_T calibration;
  size_t agreeing = 0;     // The matches that the fit rests on; the others are outliers.
  double errorBefore = 0;  // Of those matches.
  double errorAfter = 0;
  double uncertainty = 0;  // The error to be expected of the fit itself, all over the used field.
};

// Moves the two eyes by equal and opposite amounts until matched points lie on the same plane
// through both. What they have in common is never touched, and the settings' expectations hold back
// whatever the matches say little about.
Fit FitEpipolarPlanes(std::span<const Match> matches, const OPTRA_T& calibration,
                      const Settings& settings);

}  // namespace vyr::alignra
