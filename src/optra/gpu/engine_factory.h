#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace vyr {

class KroOptraIF;

// The engine for a clip: the GPU engine when that is allowed, the GPU library is loaded and it
// finds a usable GPU; otherwise the CPU engine.
std::unique_ptr<KroOptraIF> CreateOptraEngine(const std::u16string& sourcePath,
                                              uint32_t workerCount, bool gpuAllowed);

}  // namespace vyr
