// From a sound track's integers to the host's floating-point samples.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace vyr {

// Writes `count` samples into each of the host's channel buffers. The largest integer becomes 1, so
// the most negative one lies just below -1. False when `bytes` is too short or a buffer is missing.
using SampleConverter = bool (*)(std::span<const uint8_t> bytes, size_t count,
                                 std::span<float* const> channels);

// One track of interleaved channels.
bool ConvertPCM16BEStereoToFloat(std::span<const uint8_t> bytes, size_t count,
                                 std::span<float* const> channels);
bool ConvertPCM16LEStereoToFloat(std::span<const uint8_t> bytes, size_t count,
                                 std::span<float* const> channels);

// Mono tracks, one after the other.
bool ConvertPCM16BEToFloat(std::span<const uint8_t> bytes, size_t count,
                           std::span<float* const> channels);
bool ConvertPCM24BEToFloat(std::span<const uint8_t> bytes, size_t count,
                           std::span<float* const> channels);

}  // namespace vyr
