#pragma once

#include <array>
#include <optional>

#include "abi/lut_library.h"

namespace vyr::lut {

// Row-major.
using Matrix3 = std::array<std::array<double, 3>, 3>;

// Takes linear RGB in the given primaries to linear BT.709 RGB; none for an unknown code.
std::optional<Matrix3> MatrixToBt709(abi::LutPrimaries primaries);

}  // namespace vyr::lut
