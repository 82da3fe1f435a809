#pragma once

#include "abi/image_memory.h"

namespace vyr {

struct KroImageObject_RGB24 : KroImageObject {
  static constexpr ImageKind kKind = ImageKind::kRgb24;
  static constexpr uint64_t kPixelBytes = 3;
};

struct KroImageObject_RGB48 : KroImageObject {
  static constexpr ImageKind kKind = ImageKind::kRgb48;
  static constexpr uint64_t kPixelBytes = 6;
};

// The allocator on the C heap. An image whose size overflows has no data, like one whose memory
// could not be had. Nothing here throws, because the GPU library may be the caller.
class KroStdLibMemoryAllocator final : public KroMemoryAllocator {
 public:
  KroMemoryObject* CreateMemoryObject(int error, uint64_t size) override;
  KroImageObject* CreateImageRGB24(int error, uint64_t width, uint64_t height, uint64_t rowBytes,
                                   int32_t layout) override;
  KroImageObject* CreateImageRGB48(int error, uint64_t width, uint64_t height, uint64_t rowBytes,
                                   int32_t layout) override;
  KroImageObject* CreateImageYCbCr(int, uint64_t, uint64_t, uint64_t, int32_t, ImageMatrix,
                                   bool) override {
    return nullptr;
  }
  KroImageObject* CreateImageYCbCr2(int, uint64_t, uint64_t, uint64_t, int32_t, ImageMatrix,
                                    bool) override {
    return nullptr;
  }
  void* Allocate(KroMemoryObject* object, int& error) override;
  void Free(KroMemoryObject* object) override;
};

}  // namespace vyr
