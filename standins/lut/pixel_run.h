#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vyr::lut {

// Rows are converted in runs that stay in the first-level cache, one plain loop per step, which
// lets the compiler vectorise every step that is not a table lookup.
inline constexpr size_t kRunPixels = 256;

// R, G and B of up to kRunPixels neighbours.
template <typename Component>
using PixelRun = std::array<std::array<Component, kRunPixels>, 3>;

}  // namespace vyr::lut
