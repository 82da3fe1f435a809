#pragma once

#include <cstddef>
#include <new>

#include "platform/large_block.h"

namespace vyr {

// The bytes of one picture. They are not cleared: whoever makes the picture writes every one.
using PictureBuffer = platform::LargeBlock;

inline PictureBuffer AllocatePictureBuffer(size_t size) {
  PictureBuffer buffer = platform::AllocateLargeBlock(size);
  if (!buffer) throw std::bad_alloc();
  return buffer;
}

}  // namespace vyr
