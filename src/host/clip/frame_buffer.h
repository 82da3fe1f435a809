#pragma once

#include <cstddef>
#include <new>

#include "platform/large_block.h"

namespace vyr {

// The bytes of one picture. They are not cleared: whoever makes the picture writes every one.
using FrameBuffer = platform::LargeBlock;

inline FrameBuffer AllocateFrameBuffer(size_t size) {
  FrameBuffer buffer = platform::AllocateLargeBlock(size);
  if (!buffer) throw std::bad_alloc();
  return buffer;
}

}  // namespace vyr
