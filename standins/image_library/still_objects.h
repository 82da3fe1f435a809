/*
 * Carries a still from JPEG bytes to RGB pixels: the decoder reads the bytes that an image owns
 * and puts the picture into a pixel buffer. The decoder keeps no state of its own between calls.
 */
#pragma once

// The three objects through which a still is decoded.

#include <utility>
#include <vector>

#include "standins/image_library/jpeg_decoder.h"
#include "standins/image_library/object.h"

namespace vyr::image_library {

class Image final : public Object<jqv::IImage> {
 public:
  explicit Image(std::vector<uint8_t> jpeg) : m_jpeg(std::move(jpeg)) {}

  // The view is valid as long as the image lives, since the bytes do not change after
  // construction.
  std::span<const uint8_t> Jpeg() const { return m_jpeg; }

 private:
  std::vector<uint8_t> m_jpeg;
};

class PixelBuffer final : public Object<jqv::IPixelBuffer> {
 public:
  Result GetSize(uint64_t* bytes) noexcept override;
  Result Prepare() noexcept override;
  Result CopyOut(void* target, uint64_t capacity) noexcept override;

  // Not part of the interface: this is how Decoder writes the result into the buffer.
  RgbPicture& Picture() { return m_picture; }

 private:
  RgbPicture m_picture;
};

class Decoder final : public Object<jqv::IDecoder> {
 public:
  Result Decode(jqv::IImage* image, jqv::IPixelBuffer* target, uint32_t* width,
                uint32_t* height) noexcept override;
};

}  // namespace vyr::image_library
