#include "platform/large_block.h"

#include <malloc.h>

namespace vyr::platform {

void LargeBlockDeleter::operator()(uint8_t* block) const { _aligned_free(block); }

// Windows grants large pages only to privileged processes.
LargeBlock AllocateLargeBlock(size_t size) {
  return LargeBlock(static_cast<uint8_t*>(_aligned_malloc(size, kLargeBlockAlignment)));
}

}  // namespace vyr::platform
