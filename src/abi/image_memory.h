// Memory blocks, image objects and their allocator. They cross the boundary to the GPU library,
// which brings an allocator of its own, so the order of fields and of virtual operations is fixed.
// A destructor's place in a table is spelled out, because compilers differ in how many it takes.
#pragma once

#include <cstdint>

namespace vyr {

class KroMemoryAllocator;

enum class ImageKind : int32_t { kRgb24 = 0, kRgb48 = 1, kYCbCr = 2 };

// Only the GPU library's objects use other values than the first.
enum class ImageSubFormat : int32_t { kRgb8 = 0, kRgb16 = 1, kPlanar444 = 2, kNv12 = 3 };

enum class ImageMatrix : int32_t { kNone = 0, kBt709 = 1, kBt2020 = 2 };

// The layout codes that change an image's buffer; every other code gives the plain picture.
inline constexpr int32_t kImageLayoutCallerStride = 1;
inline constexpr int32_t kImageLayoutDoubleHeight = 2;
inline constexpr int32_t kImageLayoutDoubleWidth = 101;

// The caller owns an object until its Release, which must come before its allocator's end.
struct KroMemoryObject {
  virtual void Release();
  // Null when the memory could not be had.
  virtual void* GetData() { return data; }
  virtual const void* GetData() const { return data; }
  virtual uint64_t GetSize() const { return size; }
  virtual ~KroMemoryObject();

  KroMemoryAllocator* allocator = nullptr;
  ImageKind kind = ImageKind::kRgb24;  // Reserved in a plain block.
  uint64_t size = 0;
  void* data = nullptr;
};

struct KroImageObject : KroMemoryObject {
  ImageSubFormat subFormat = ImageSubFormat::kRgb8;
  uint64_t width = 0;
  uint64_t height = 0;
  uint64_t rowBytes = 0;
  int32_t layout = 0;
  int32_t reserved[2] = {};
  ImageMatrix matrix = ImageMatrix::kNone;
  bool fullRange = true;
};
static_assert(sizeof(KroMemoryObject) == 40 && sizeof(KroImageObject) == 96);

// Every operation that takes `error` answers null at once unless it is 0.
class KroMemoryAllocator {
  virtual void DestructorSlot() {}  // Nobody deletes an allocator through this interface.

 public:
  virtual KroMemoryObject* CreateMemoryObject(int error, uint64_t size) = 0;

  virtual KroImageObject* CreateImageRGB24Simple(int error, uint64_t width, uint64_t height,
                                                 uint64_t rowBytes) {
    return CreateImageRGB24(error, width, height, rowBytes, kImageLayoutCallerStride);
  }
  // Only kImageLayoutCallerStride takes `rowBytes` (unless 0); every other layout is cleared.
  virtual KroImageObject* CreateImageRGB24(int error, uint64_t width, uint64_t height,
                                           uint64_t rowBytes, int32_t layout) = 0;

  virtual KroImageObject* CreateImageRGB48Simple(int error, uint64_t width, uint64_t height,
                                                 uint64_t rowBytes) {
    return CreateImageRGB48(error, width, height, rowBytes, kImageLayoutCallerStride);
  }
  virtual KroImageObject* CreateImageRGB48(int error, uint64_t width, uint64_t height,
                                           uint64_t rowBytes, int32_t layout) = 0;

  // Only the GPU library's allocator makes the two YCbCr kinds.
  virtual KroImageObject* CreateImageYCbCrSimple(int error, uint64_t width, uint64_t height,
                                                 uint64_t rowBytes, int32_t primaries,
                                                 bool fullRange) {
    return CreateImageYCbCr(error, width, height, rowBytes, kImageLayoutCallerStride,
                            MatrixOf(primaries), fullRange);
  }
  virtual KroImageObject* CreateImageYCbCr(int error, uint64_t width, uint64_t height,
                                           uint64_t rowBytes, int32_t layout, ImageMatrix matrix,
                                           bool fullRange) = 0;

  virtual KroImageObject* CreateImageYCbCr2Simple(int error, uint64_t width, uint64_t height,
                                                  uint64_t rowBytes, int32_t primaries,
                                                  bool fullRange) {
    return CreateImageYCbCr2(error, width, height, rowBytes, kImageLayoutCallerStride,
                             MatrixOf(primaries), fullRange);
  }
  virtual KroImageObject* CreateImageYCbCr2(int error, uint64_t width, uint64_t height,
                                            uint64_t rowBytes, int32_t layout, ImageMatrix matrix,
                                            bool fullRange) = 0;

  virtual void ReleaseObject(KroMemoryObject* object) { delete object; }

  // The data of an object, as many bytes as its GetSize; null and the C error number on failure.
  virtual void* Allocate(KroMemoryObject* object, int& error) = 0;
  virtual void Free(KroMemoryObject* object) = 0;

 protected:
  ~KroMemoryAllocator() = default;

 private:
  static constexpr ImageMatrix MatrixOf(int32_t primaries) {
    constexpr int32_t kBt709Primaries = 1, kBt2020Primaries = 9;
    if (primaries == kBt709Primaries) return ImageMatrix::kBt709;
    return primaries == kBt2020Primaries ? ImageMatrix::kBt2020 : ImageMatrix::kNone;
  }
};

inline void KroMemoryObject::Release() {
  if (allocator) {
    allocator->ReleaseObject(this);
  } else {
    delete this;
  }
}

inline KroMemoryObject::~KroMemoryObject() {
  if (allocator) allocator->Free(this);
}

}  // namespace vyr
