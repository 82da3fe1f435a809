// Cubic convolution with a = -1, for a float or a vector of floats.
#pragma once

#include "optra/remap/source_picture.h"

namespace vyr {

// The weights of the taps at floor - 1 to floor + 2, for a position's fractional part.
// Always inlined, so that no copy compiled for one instruction set can serve another.
template <typename Real>
[[gnu::always_inline]] inline void CubicWeights(Real fraction, Real (&weights)[kTaps]) {
  const Real distances[kTaps] = {1 + fraction, fraction, 1 - fraction, 2 - fraction};
#pragma GCC unroll 4
  for (int tap = 0; tap < kTaps; ++tap) {
    const Real d = distances[tap];
    weights[tap] = tap == 1 || tap == 2 ? (d - 2) * d * d + 1 : ((5 - d) * d - 8) * d + 4;
  }
}

}  // namespace vyr
