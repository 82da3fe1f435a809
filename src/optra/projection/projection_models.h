// The six projection models.
#pragma once

#include <memory>

#include "clipinfo/clip_kinds.h"
#include "optra/geometry/projection_id.h"
#include "optra/projection/coord_transformer.h"

namespace vyr {

// The model that renders an output mode (other than the pass-through) for a lens.
EProjection ProjectionFor(EOutputMode mode, LensType lensType);

// The model of that number, still to be set up; null for an unknown number.
std::unique_ptr<KroOptraCoordTransformer> CreateCoordTransformer(EProjection id);

// A projection function for single points: it sets the model that the record names up anew.
EOptraResult TransformByProjectionId(const OPTRA_T& record, SourcePoint& point, int column,
                                     int row);

}  // namespace vyr
