// Whether a clip is taken, and what the user is told about it.
#pragma once

#include <optional>

#include "clipinfo/information_manager.h"
#include "host/clip/clip_description.h"

namespace vyr {

// Opens the manager and answers the clip's lens, or none for a clip that is not supported. A file
// that is unreadable or has an unknown lens is refused in silence: it is another importer's.
std::optional<ClipLens> AdmitClip(InformationManager& manager);

}  // namespace vyr
