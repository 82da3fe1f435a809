// The interface of the stereo self-calibration library, "AlignraLib.dll".
#pragma once

#include <cstddef>
#include <cstdint>

namespace vyr {

// The picture to measure: both image circles, RGB24, top row first.
struct CalibImage {
  int32_t width = 0;
  int32_t height = 0;
  int32_t stride = 0;  // Bytes from one row to the next.
  const uint8_t* pixels = nullptr;
};
static_assert(offsetof(CalibImage, pixels) == 16);

// What the library says about its fit. The fourth score is the remaining error: lower is better.
struct CalibResultBlock {
  uint64_t reserved[10] = {};
  double scores[4] = {-1.0, -1.0, -1.0, -1.0};
};
static_assert(sizeof(CalibResultBlock) == 112);

// Results of `calib`. Only the first two come with an output file; any code not listed is a
// failure.
inline constexpr int32_t kCalibSuccess = 0;
inline constexpr int32_t kCalibWeakFit = -997;
inline constexpr int32_t kCalibTooFewMatches = -999;

// Reads the lens from the [OPTRA] text at `inputPath` and its tuning from the YAML document at
// `settingsPath`, and writes the calibrated lens as an [OPTRA] text to `outputPath`, which exists
// and is empty. The paths are in the form that fopen takes. `lastCandidate` is 1 when the caller
// has no further picture of this clip to offer, else 0. Two calls may run at once.
using CalibFunction = int32_t (*)(const CalibImage* image, const char* inputPath,
                                  const char* settingsPath, const char* outputPath,
                                  int32_t lastCandidate, CalibResultBlock* result);
inline constexpr char kCalibExportName[] = "calib";

}  // namespace vyr
