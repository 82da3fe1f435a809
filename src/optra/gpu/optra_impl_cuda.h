#pragma once

#include <memory>

#include "optra/gpu/gpu_library.h"
#include "optra/gpu/ycbcr_frame_encoder.h"
#include "optra/optra_impl.h"

namespace vyr {

// The GPU engine. It offers every mapped frame to an object of the GPU library, and renders it on
// the CPU when that fails, when a still is too large for the GPU, or when the library gave no
// object. The CPU's map is therefore always built, and a failure affects only the frame at hand.
class KroOptraImpl_CUDA final : public KroOptraImpl {
 public:
  KroOptraImpl_CUDA(const GpuLibrary& library, ClipOptics clip, uint32_t workerCount,
                    uint32_t activeCount);
  ~KroOptraImpl_CUDA() override;

  bool IsCudaEngine() const override { return true; }
  bool GetGpuStatus(int32_t& status) override;
  KroMemoryAllocator* GetAllocator() override;

  // RGB24 to kGpuYCbCr8, or either RGB format to kGpuYCbCr16B. In these formats the CPU can stand
  // in only for frames that go into YCbCr image objects.
  bool SetGpuYCbCrFormat(EPixelFormat input, EPixelFormat output, int matrixCode,
                         bool fullRange) override;
  // Refuses v210, which SetPixelFormat accepts.
  bool SetYCbCrFormat(EPixelFormat format, bool fullRange) override;
  bool SetPixelFormat(EPixelFormat format) override;

  bool PrepareTransform() override;
  bool TransformImageWithMap(const void* source, void* destination, ELayout layout,
                             int64_t frameTag) override;

  bool TransformImageObjectAlloc(const void* source, KroImageObject& destination,
                                 int64_t frameTag) override;
  bool TransformImageObjectGpu(const void* source, KroImageObject& destination, int64_t frameTag,
                               const abi::GpuFrameRecord& record);

  // These also take a YCbCr object of the GPU's allocator as the destination: NV12 from an 8-bit
  // RGB object, planar 4:4:4 from a 16-bit one.
  bool TransformImageObjectPair(const KroImageObject& source, KroImageObject& destination,
                                int64_t frameTag) override;
  bool TransformYCbCrObject(const KroImageObject& source, KroImageObject& destination,
                            int64_t frameTag, const abi::GpuFrameRecord& record) override;
  bool TransformYCbCrObjectDefault(const KroImageObject& source, KroImageObject& destination,
                                   const abi::GpuFrameRecord& record);

 private:
  bool IsGpuSizeUnsupported() const;
  bool IsReadyForGpu() const;

  // Runs `transform` on the GPU object; false when the frame is left to the CPU.
  template <typename Transform>
  bool TryOnGpu(Transform transform);

  bool TransformYCbCrObjectOnCpu(const KroImageObject& source, KroImageObject& destination,
                                 int64_t frameTag);
  FrameBuffer RenderRgb(const KroImageObject& source, const KroImageObject& destination,
                        EPixelFormat format);

  std::unique_ptr<abi::OptraGpuObject, decltype(GpuLibrary::freeObject)> m_pOptraCUDA;
  YCbCrFrameEncoder m_encoder;  // Used under the transform mutex.
};

}  // namespace vyr
