#pragma once

// Lens calibrations from built-in knowledge, for clips whose maker note has none. A failure leaves
// the record as it was; success writes the stored fields that describe the lens and the picture
// and leaves the masks, tf_mode, the levelling angles and the derived fields alone.

#include <cstdint>
#include <string>

#include "clipinfo/capabilities.h"
#include "clipinfo/optra_record.h"

namespace vyr {

// For the clip at `path`, which must have a dual lens.
bool MakeDefaultCalibParam(const std::u16string& path, OPTRA_T& record);

// For the clip at `path`, which must have a single lens. `calibrationIndex` is 0 to 63.
bool MakeDefaultCalibParamIndexed(const std::u16string& path, uint16_t calibrationIndex,
                                  OPTRA_T& record);

// The same without a file. They fail for a picture that the capability tables do not list.
bool FillDefaultCalibParam(OPTRA_T& record, const RecordingFormat& format);
bool FillIndexedCalibParam(OPTRA_T& record, const RecordingFormat& format,
                           uint16_t calibrationIndex);

// Completes a calibration from the maker note with the projection settings of a dual lens type.
// Any other lens type changes nothing.
void ApplyLensTypeParams(OPTRA_T& record, LensType lensType);

}  // namespace vyr
