#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "abi/image_library.h"
#include "platform/large_block.h"

namespace vyr::image_library {

// Red, green and blue bytes, rows from the top, no padding.
struct RgbPicture {
  static constexpr size_t kBytesPerPixel = 3;

  size_t RowBytes() const { return width * kBytesPerPixel; }
  size_t Size() const { return RowBytes() * height; }

  uint32_t width = 0;
  uint32_t height = 0;
  platform::LargeBlock pixels;
};

// Decodes a Huffman-coded JPEG, baseline or progressive. Wherever the decoder would have to make
// pixels up, the result is kDamagedPicture. (JPEG has no checksum: a few changed bytes that still
// decode to the right number of blocks pass.) A failure leaves `picture` as it was.
jqv::Result DecodeJpeg(std::span<const uint8_t> jpeg, RgbPicture& picture);

}  // namespace vyr::image_library
