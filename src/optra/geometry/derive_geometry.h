// The derived fields of the lens calibration record.
#pragma once

#include "clipinfo/optra_record.h"

namespace vyr {

// Computes every derived field from the stored ones, in place.
void DeriveOptraGeometry(OPTRA_T& record);

// Forms the eye and mask rotations anew from the derived factors, the additional angles (is_*)
// and the mask angles (mask_*).
void ComposeRotations(OPTRA_T& record);

}  // namespace vyr
