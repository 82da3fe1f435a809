/*
 * Chooses between the GPU engine and the CPU engine for a clip, asking the library about the GPU
 * only when its use is allowed.
 */
#include "optra/gpu/engine_factory.h"

#include "optra/gpu/optra_impl_cuda.h"

namespace vyr {

std::unique_ptr<KroOptraIF> CreateOptraEngine(const std::u16string& sourcePath,
                                              uint32_t workerCount, bool gpuAllowed) {
  const std::optional<GpuLibrary> library = GetLoadedGpuLibrary();
  if (gpuAllowed && library && library->canUse()) {
    // The worker count is passed twice, so the engine starts with all its workers active.
    return std::make_unique<KroOptraImpl_CUDA>(*library, ReadClipOptics(sourcePath), workerCount,
                                               workerCount);
  }
  return std::make_unique<KroOptraImpl>(sourcePath, workerCount, workerCount);
}

}  // namespace vyr
