// Projection functions without a lens model: the whole source picture, centred in the output with
// its aspect ratio kept. They read the record's stored fields only.
#pragma once

#include "clipinfo/optra_record.h"
#include "optra/projection/source_point.h"

namespace vyr {

// Exchanges the halves, so that each eye lands in its own half of the output. Rows above and below
// the source picture are left to the samplers.
EOptraResult PassThroughDual(const OPTRA_T& record, SourcePoint& point, int column, int row);

EOptraResult PassThroughSingle(const OPTRA_T& record, SourcePoint& point, int column, int row);

}  // namespace vyr
