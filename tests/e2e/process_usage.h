#pragma once

#include <cstddef>

namespace vyr::test {

// What the process holds of the system's.
struct ProcessUsage {
  size_t threads = 0;
  size_t handles = 0;    // of files, and on Windows of every other kind
  size_t heapBytes = 0;  // 0 under a sanitizer, which has its own heap and looks for leaks itself
};

ProcessUsage MeasureProcessUsage();

// How many more handles a process that leaks none may hold after making that many AAC decoders.
size_t HandlesTakenBySystem(size_t aacDecoders);

}  // namespace vyr::test
