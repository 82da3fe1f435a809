#pragma once

#include <cstdint>

namespace vyr {

// The projection models, as OPTRA_T::tf_mode numbers them.
enum class EProjection : int32_t {
  kDualEquirect = 0,
  kScreenLensPerspective = 1,
  kScreenLensEquirect = 2,
  kSingleEquirect = 3,
  kSinglePerspective = 4,
  kDualPerspective = 5,
};

}  // namespace vyr
