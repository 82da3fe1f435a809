#pragma once

#include <string>

#include "clipinfo/optra_record.h"

namespace vyr {

// Writes the record as an [OPTRA] text into the work folder and then puts that file at `path`,
// replacing what is there. No temporary file is left behind.
bool ExportOptraParamFile(const OPTRA_T& record, const std::u16string& path);

}  // namespace vyr
