#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace vyr::test {

// The same bytes in every build.
inline std::vector<uint8_t> NoiseBytes(size_t size, unsigned seed = 1) {
  std::vector<uint8_t> bytes(size);
  std::ranges::generate(bytes, std::mt19937(seed));
  return bytes;
}

}  // namespace vyr::test
