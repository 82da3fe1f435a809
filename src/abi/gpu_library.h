#pragma once

// The interface of "KroOptraCUDADLL.dll", which remaps frames on a GPU.

#include <array>
#include <cstdint>

#include "abi/image_memory.h"

namespace vyr {

// The library reads the calibration and the settings from the engine that it is given, through
// this interface's virtual operations.
class KroOptraIF;

}  // namespace vyr

namespace vyr::abi {

// Passed along with a frame; its meaning is the library's.
using GpuFrameRecord = std::array<uint64_t, 7>;

// The library's side of one engine, called by one thread at a time. Without a `map` it works from
// the engine's calibration and settings.
class OptraGpuObject {
 public:
  virtual bool Prepare(const GpuFrameRecord* record) = 0;
  virtual bool TransformImageObject(const void* source, KroImageObject* destination,
                                    const void* map, const GpuFrameRecord* record) = 0;
  virtual bool TransformYCbCrObject(const KroImageObject* source, KroImageObject* destination,
                                    const void* map, const GpuFrameRecord* record) = 0;
  virtual bool OpticalTransformImage(const void* source, void* destination, int32_t layout,
                                     const void* map) = 0;
  virtual void Reserved5() = 0;
  virtual KroMemoryAllocator* GetAllocator() = 0;
  virtual void Reserved7() = 0;
  // Copies `size` bytes of main memory into the data of one of the allocator's YCbCr objects.
  virtual bool UploadYCbCrFrame(void* destination, const void* buffer, uint64_t size) = 0;
  virtual bool GetStatus(int32_t* status) = 0;

 protected:
  ~OptraGpuObject() = default;  // FreeOptraCUDA destroys it.
};

extern "C" {

// The library also exports CreateOptraCUDA3, GetOptraCUDAGPUCount, GetOptraCUDAGPUInfo,
// CopyOptraCUDAGPUList and FreeOptraCUDAGPUList, which the module does not call.
bool CanUseOptraCUDA();
OptraGpuObject* CreateOptraCUDA2(KroOptraIF* engine, int32_t device);
void FreeOptraCUDA(OptraGpuObject* object);

}  // extern "C"

}  // namespace vyr::abi
