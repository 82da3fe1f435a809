#pragma once

#include <cstdint>

namespace vyr {

// The nine conversion settings whose use the survey counts. A checkbox is on when it is 1.
struct CountedSettings {
  int32_t parallax = 0;
  int32_t horizontal = 0;  // "Automatic Horizontal Correction".
  double pan = 0;
  double tilt = 0;
  double roll = 0;
  int32_t noConversion = 0;
  int32_t lensMask = 0;
  int32_t tiltCorrection = 0;
  int32_t rollCorrection = 0;
};

}  // namespace vyr
