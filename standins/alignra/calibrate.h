#pragma once

#include "abi/calibration_library.h"
#include "standins/alignra/epipolar_fit.h"

namespace vyr::alignra {

// Failures of `calib` besides too few matches.
inline constexpr int32_t kBadArgument = -1;
inline constexpr int32_t kBadLens = -2;
inline constexpr int32_t kBadSettings = -3;
inline constexpr int32_t kCannotWrite = -4;
inline constexpr int32_t kOutOfResources = -5;

// What this library puts into the four scores. The errors are those of `Fit`.
enum Score { kMatchesFound, kMatchesAgreeing, kErrorBefore, kErrorAfter };

struct Verdict {
  int32_t code;  // As `calib` answers it.
  size_t matches = 0;
  Fit fit = {};  // Means something only after a success or a weak fit.
};

// The whole calibration, without its files. The same input always gives the same verdict.
Verdict Calibrate(const CalibImage& image, const OPTRA_T& calibration, const Settings& settings);

}  // namespace vyr::alignra
