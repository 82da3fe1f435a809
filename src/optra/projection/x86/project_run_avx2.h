#pragma once

#include "optra/projection/fisheye_projection.h"

namespace vyr {

// A RunProjection for processors with AVX2.
void ProjectRun_AVX2(const EyeOptics& eye, const DirectionRun& run, PointRow points);

}  // namespace vyr
