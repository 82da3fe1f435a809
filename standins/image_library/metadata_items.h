#pragma once

#include "standins/image_library/clip_metadata.h"

namespace vyr::image_library {

// The clip's metadata for a user to read: a group each for camera and lens, then capture time,
// picture size and frame rate. What the file does not say has no item.
ObjectList ListMetadataItems(const ClipMetadata& clip);

}  // namespace vyr::image_library
