// The six projection models.
#pragma once

#include <memory>

#include "optra/geometry/projection_id.h"
#include "optra/projection/coord_transformer.h"

namespace vyr {

// The model of that number, still to be set up; null for an unknown number.
std::unique_ptr<KroOptraCoordTransformer> CreateCoordTransformer(EProjection id);

// A projection function for single points: it sets the model that the record names up anew.
EOptraResult TransformByProjectionId(const OPTRA_T& record, SourcePoint& point, int column,
                                     int row);

}  // namespace vyr
