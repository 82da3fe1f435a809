#pragma once

#include <optional>
#include <string>

#include "abi/calibration_library.h"
#include "foundation/host_environment.h"

namespace vyr {

// The loaded calibration library. It is never unloaded.
struct AlignraLibLoader {
  CalibFunction calib = nullptr;
  FileVersion version = {};  // Zero when the file does not say.
};

// Loads the OpenMP runtime beside the library, if there is one, and then the library. Failures are
// traced.
std::optional<AlignraLibLoader> LoadAlignraLib(const std::u16string& libraryPath);

}  // namespace vyr
