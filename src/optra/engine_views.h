// The packed-image views through which an engine sees its caller's pictures.
#pragma once

#include <memory>

#include "foundation/packed_image.h"

namespace vyr {

// A view of no picture yet; null unless the format is RGB24, RGB48 or one of the 4:2:2 formats.
// The range and the source mark are kept by the 4:2:2 views only.
std::unique_ptr<CPackedImage> CreateView(EPixelFormat format, bool fullRange, bool isSource);

}  // namespace vyr
