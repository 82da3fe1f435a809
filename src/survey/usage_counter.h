#pragma once

#include <cstdint>
#include <limits>

namespace vyr {

// A count that stops at its largest value.
struct UsageCounter {
  int64_t value = 0;

  void Increment() {
    if (value < std::numeric_limits<int64_t>::max()) ++value;
  }
};

}  // namespace vyr
