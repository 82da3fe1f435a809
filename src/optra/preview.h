// The no-conversion preview: every output pixel (in 4:2:2, every pair) is a copy of one of the
// source. What has no source is black.
//
// Both operations answer false, without writing, for another format than RGB24, YUY2 and v216, a
// missing picture, rows too short for their width, or a step below 1.
#pragma once

#include "optra/engine_pools.h"
#include "optra/optra_types.h"

namespace vyr {

// The steps that give the output sizes offered to the host: 1, 2, 4, 8 and 16.
bool IsOfferedStep(int step);

// The two square eyes of a dual-lens picture, exchanged. Clears the rows' padding too.
bool SwapLeftRightHalves(const PreviewRequest& request, KroFastSwapLeftRightQueueThread& pool);

// The centred square of a single-lens picture. The step must be an offered one, and the output's
// sides the source's height over the step, made even.
bool CropSingleLens(const PreviewRequest& request, KroFastSwapLeftRightQueueThread& pool);

}  // namespace vyr
