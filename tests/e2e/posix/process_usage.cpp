/*
 * Measures the process on Linux by counting the entries of its task and fd folders under /proc and
 * asking glibc about the heap.
 */
#include "tests/e2e/process_usage.h"

#include <malloc.h>

#include "platform/file.h"

namespace vyr::test {

size_t HandlesTakenBySystem(size_t) { return 0; }

ProcessUsage MeasureProcessUsage() {
  // Large blocks are mapped outside the arenas, so hblkhd is added to uordblks.
  const struct mallinfo2 heap = mallinfo2();
  return {.threads = platform::ListFolder(u"/proc/self/task").size(),
          .handles = platform::ListFolder(u"/proc/self/fd").size(),
          .heapBytes = heap.uordblks + heap.hblkhd};
}

}  // namespace vyr::test
