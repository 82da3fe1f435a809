// Which of a clip's pictures the automatic parallax calibration looks at, and which result it
// keeps.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "colour/lut_converter.h"
#include "host/clip/clip_description.h"
#include "host/clip/movie_source.h"
#include "host/clip/still_source.h"
#include "optra/optra_if.h"

namespace vyr {

// What one picture gave: values when the engine accepted the result.
struct CalibrationAttempt {
  std::optional<ParallaxCalibParam> values;
  CalibParamStatus status;
};

// Calibrates on one frame, told whether it is the last that will be tried.
using CalibrateFrame = std::function<CalibrationAttempt(int32_t frameIndex, bool lastCandidate)>;

// Tries the frames at a half, a third and a quarter of a movie for as long as the calibration asks
// for another one, and answers the values with the smallest remaining error.
std::optional<ParallaxCalibParam> CalibrateOnCandidates(int32_t frameCount,
                                                        const CalibrateFrame& calibrate);

// `movie` delivers the format that ChooseCalibrationSource chose along with `colorType`.
std::optional<ParallaxCalibParam> CalibrateMovie(KroOptraIF& engine, const ClipDescription& clip,
                                                 MovieSource& movie, LutColorType colorType);

std::optional<ParallaxCalibParam> CalibrateStill(KroOptraIF& engine, const ClipDescription& clip,
                                                 const StillSource& still);

}  // namespace vyr
