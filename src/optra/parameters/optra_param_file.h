// The lens calibration record as a parameter text with the one section [OPTRA].
#pragma once

#include <string_view>

#include "clipinfo/optra_record.h"
#include "optra/parameters/param_text.h"
#include "platform/file.h"

namespace vyr {

// Writes what describes the lens and the picture; the projection, screen, mask and levelling fields
// are left out. A record without a version gets an empty one.
bool WriteOptraParam(const OPTRA_T& record, platform::File& file);

// The same into a file of its own, which is made or emptied.
bool SaveOptraParam(const OPTRA_T& record, std::u16string_view path);

// Fills every stored field but `baseline` and derives the geometry; a missing item reads as zero,
// with a warning. `format_version` then points into `text`. False, with the record unchanged, when
// there is no [OPTRA] section.
bool ReadOptraParam(OPTRA_T& record, ParamText& text);

// Reads back only what WriteOptraParam writes, `baseline` included, and derives nothing.
bool ReadWrittenOptraParam(OPTRA_T& record, ParamText& text);

// Runs the text in a file and reads it with ReadOptraParam. The text does not outlive the call, so
// the record is left without a version.
bool LoadOptraParam(OPTRA_T& record, std::u16string_view path);

}  // namespace vyr
