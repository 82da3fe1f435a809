#pragma once

#include <optional>
#include <string>

#include "abi/gpu_library.h"

namespace vyr {

// The entry points of the GPU library that the module calls.
struct GpuLibrary {
  // Loads the GPU runtime that lies beside `path`, whose absence is only traced, and then the
  // library. None unless that has all eight entry points. Nothing is ever unloaded.
  static std::optional<GpuLibrary> Load(const std::u16string& path);

  decltype(&abi::CanUseOptraCUDA) canUse;
  decltype(&abi::CreateOptraCUDA2) createObject;
  decltype(&abi::FreeOptraCUDA) freeObject;
};

// Loads the process's GPU library, from any thread. True when it is loaded, now or earlier.
bool LoadOptraCUDADLL(const std::u16string& libraryPath);

// None until LoadOptraCUDADLL has succeeded.
std::optional<GpuLibrary> GetLoadedGpuLibrary();

}  // namespace vyr
