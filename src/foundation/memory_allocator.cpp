#include "foundation/memory_allocator.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>

#include "foundation/checked_size.h"

namespace vyr {
namespace {

void AllocateData(KroMemoryObject& object, uint64_t size) {
  int error = 0;  // The missing data tells the caller.
  object.size = size;
  object.data = object.allocator->Allocate(&object, error);
}

template <typename Image>
KroImageObject* CreateImage(KroMemoryAllocator& allocator, uint64_t width, uint64_t height,
                            uint64_t rowBytes, int32_t layout) {
  auto* image = new (std::nothrow) Image;
  if (!image) return nullptr;
  image->allocator = &allocator;
  image->kind = Image::kKind;
  image->layout = layout;

  const unsigned across = layout == kImageLayoutDoubleWidth ? 2 : 1;
  const unsigned down = layout == kImageLayoutDoubleHeight ? 2 : 1;
  const auto packedRow = CheckedProduct(width, across, Image::kPixelBytes);
  if (!packedRow) return image;
  if (layout != kImageLayoutCallerStride || rowBytes == 0) rowBytes = *packedRow;
  const auto size = CheckedProduct(height, down, rowBytes);
  if (!size) return image;

  image->width = width * across;
  image->height = height * down;
  image->rowBytes = rowBytes;
  AllocateData(*image, *size);
  if (image->data && layout != kImageLayoutCallerStride) std::memset(image->data, 0, *size);
  return image;
}

}  // namespace

KroMemoryObject* KroStdLibMemoryAllocator::CreateMemoryObject(int error, uint64_t size) {
  auto* object = error ? nullptr : new (std::nothrow) KroMemoryObject;
  if (!object) return nullptr;
  object->allocator = this;
  AllocateData(*object, size);
  return object;
}

KroImageObject* KroStdLibMemoryAllocator::CreateImageRGB24(int error, uint64_t width,
                                                           uint64_t height, uint64_t rowBytes,
                                                           int32_t layout) {
  return error ? nullptr
               : CreateImage<KroImageObject_RGB24>(*this, width, height, rowBytes, layout);
}

KroImageObject* KroStdLibMemoryAllocator::CreateImageRGB48(int error, uint64_t width,
                                                           uint64_t height, uint64_t rowBytes,
                                                           int32_t layout) {
  return error ? nullptr
               : CreateImage<KroImageObject_RGB48>(*this, width, height, rowBytes, layout);
}

void* KroStdLibMemoryAllocator::Allocate(KroMemoryObject* object, int& error) {
  void* data = std::malloc(object->GetSize());
  error = data ? 0 : errno;
  return data;
}

void KroStdLibMemoryAllocator::Free(KroMemoryObject* object) {
  std::free(object->data);
  object->data = nullptr;
}

}  // namespace vyr
