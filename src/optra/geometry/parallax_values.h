// The part of the lens calibration record that a parallax calibration measures, and its limits.
#pragma once

#include "clipinfo/optra_record.h"
#include "optra/calibration/calib_param.h"

namespace vyr {

ParallaxCalibParam GetParallaxValues(const OPTRA_T& record);
void SetParallaxValues(OPTRA_T& record, const ParallaxCalibParam& values);

// Whether the offsets lie within a millimetre and the angles within five degrees. A value that is
// not a number fails.
bool ValidateParallaxValues(const ParallaxCalibParam& values);

// The same for a record, whose eyes' roll is held to the limit too.
bool ValidateOptraParam(const OPTRA_T& record);

}  // namespace vyr
