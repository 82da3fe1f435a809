#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace vyr::platform {

struct LargeBlockDeleter {
  void operator()(uint8_t* block) const;
};
using LargeBlock = std::unique_ptr<uint8_t[], LargeBlockDeleter>;

inline constexpr size_t kLargeBlockAlignment = 64;

// Uninitialised memory for a whole picture; null when there is none. It lies on huge pages where
// the system grants them, which spares thousands of page faults and most TLB misses.
LargeBlock AllocateLargeBlock(size_t size);

}  // namespace vyr::platform
