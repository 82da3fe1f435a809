#pragma once

#include <cstdint>
#include <vector>

namespace vyr::test {

// Damages a movie or a still, mostly where its structure is described. A seed always does the same.
void Mutate(std::vector<uint8_t>& clip, uint32_t seed);

}  // namespace vyr::test
