#pragma once

#include <cstdint>

#include "optra/output_layout.h"

namespace vyr {

// One frame that the host asks for, and the host's frame that is to take it.
struct FrameRequest {
  // The host is moving through the clip, so keeping decoded pictures would only cost memory.
  bool BypassesCache() const { return kindB == 0 || kindB == 3 || kindB == 4; }

  // More frames of this size are likely to follow, so building a coordinate map pays.
  bool UsesMaps() const { return BypassesCache() || kindB == 5 || kindA == 3 || kindA == 4; }

  // The host's own codes for the occasion of the request.
  int32_t kindA = 0;
  int32_t kindB = 0;

  int32_t frameIndex = 0;
  PictureSize size;
  uint8_t* pixels = nullptr;  // in the clip's output format
  int32_t rowBytes = 0;
};

}  // namespace vyr
