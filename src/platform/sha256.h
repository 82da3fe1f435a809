#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace vyr::platform {

using Sha256Digest = std::array<uint8_t, 32>;

// None when the system's hash provider fails.
std::optional<Sha256Digest> Sha256(std::span<const uint8_t> bytes);

}  // namespace vyr::platform
