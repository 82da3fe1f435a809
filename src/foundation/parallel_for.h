#pragma once

#include <atomic>
#include <cstddef>

#include "foundation/worker_pool.h"

namespace vyr {

// Calls `function(i)` for every i below `count`. Each worker takes the next index when it is free,
// which suits items of unequal cost.
template <typename Function>
void ParallelFor(KroQueueThread& pool, size_t count, Function function) {
  std::atomic<size_t> next = 0;
  // Every worker is called once, whatever its range.
  pool.Run(RangeTask(2 * pool.GetThreadCount(), [&](int32_t, int32_t) {
    for (size_t i = next++; i < count; i = next++) function(i);
  }));
}

}  // namespace vyr
