#pragma once

#include <string>

namespace vyr {

// Loads the GPU runtime that lies beside `libraryPath`, then the GPU library itself, from any
// thread. True when the library is loaded, now or earlier, with all of its entry points. Nothing is
// ever unloaded.
bool LoadOptraCUDADLL(const std::u16string& libraryPath);

}  // namespace vyr
