#pragma once

#include <cmath>

namespace vyr {

// FisheyeProjection for one direction at a time, on any processor.
struct ScalarLanes {
  using Real = double;
  static constexpr int kCount = 1;

  static Real Sqrt(Real value) { return std::sqrt(value); }
  static Real Load(const double* from) { return *from; }
  static void Store(float* to, Real value) { *to = static_cast<float>(value); }
};

}  // namespace vyr
