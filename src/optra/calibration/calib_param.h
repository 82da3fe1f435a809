// What an automatic calibration hands back.
#pragma once

#include <array>
#include <cstdint>

#include "abi/calibration_library.h"

namespace vyr {

// The measured optical axis of each eye. Stored in the clip's settings record in this order.
struct ParallaxCalibParam {
  // Offsets in nanometres, valid within -1000000..1000000.
  double left_eye_x0 = 0;
  double left_eye_y0 = 0;
  double right_eye_x0 = 0;
  double right_eye_y0 = 0;
  // Pan (lambda) and tilt (psi) in 1/1000 degree, valid within -5000..5000.
  double left_eye_lambda = 0;
  double left_eye_psi = 0;
  double right_eye_lambda = 0;
  double right_eye_psi = 0;

  bool operator==(const ParallaxCalibParam&) const = default;
};
static_assert(sizeof(ParallaxCalibParam) == 8 * sizeof(double));

// Status codes of our own; every other code is the library's (abi/calibration_library.h).
inline constexpr int32_t kCalibNoResult = -1;
inline constexpr int32_t kCalibCancelled = -1994;
inline constexpr int32_t kCalibResultUnreadable = -1995;
inline constexpr int32_t kCalibNoTempFile = -1996;
inline constexpr int32_t kCalibInputNotWritten = -1997;
inline constexpr int32_t kCalibResultOutOfRange = -1999;

struct CalibParamStatus {
  int32_t code = kCalibNoResult;
  // The library's scores; the fourth is the remaining error.
  std::array<double, 4> scores = {-1.0, -1.0, -1.0, -1.0};

  // Whether the code is one that comes with usable values.
  bool Succeeded() const { return code == kCalibSuccess || code == kCalibWeakFit; }
};

}  // namespace vyr
