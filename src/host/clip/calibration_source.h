#pragma once

#include "abi/fourcc.h"
#include "clipinfo/clip_records.h"
#include "colour/lut_converter.h"

namespace vyr {

// How a movie's frames become the RGB pictures that a calibration looks at.
struct CalibrationSource {
  FourCC fourCC = 0;  // to decode into; the LUT library converts only 'NV12' and 'X210'
  LutColorType colorType = LutColorType::kNotChosen;
};

CalibrationSource ChooseCalibrationSource(const BasicVideoInfo& video);

}  // namespace vyr
