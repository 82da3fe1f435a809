#include "platform/large_block.h"

#include <sys/mman.h>

#include <cstdlib>

namespace vyr::platform {

void LargeBlockDeleter::operator()(uint8_t* block) const { std::free(block); }

LargeBlock AllocateLargeBlock(size_t size) {
  constexpr size_t kHugePage = size_t{2} << 20;
  const bool huge = size >= kHugePage;
  void* block = nullptr;
  if (posix_memalign(&block, huge ? kHugePage : kLargeBlockAlignment, size) != 0) return nullptr;
  if (huge) madvise(block, size, MADV_HUGEPAGE);
  return LargeBlock(static_cast<uint8_t*>(block));
}

}  // namespace vyr::platform
