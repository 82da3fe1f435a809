#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace vyr::test {

// The same bytes in every build.
inline std::vector<uint8_t> RandomBytes(size_t size) {
  std::vector<uint8_t> bytes(size);
  std::mt19937 random;
  std::ranges::generate(bytes, [&] { return static_cast<uint8_t>(random()); });
  return bytes;
}

}  // namespace vyr::test
