/*
 * Decodes an image into a pixel buffer and copies the pixels out to the caller. Decode has to
 * succeed first: until then the buffer's size is 0, and Prepare and CopyOut answer kWrongState.
 */
#include "standins/image_library/still_objects.h"

#include <cstring>

namespace vyr::image_library {

Result PixelBuffer::GetSize(uint64_t* bytes) noexcept { return Answer(bytes, m_picture.Size()); }

// The decoder leaves the pixels in their final form.
Result PixelBuffer::Prepare() noexcept { return m_picture.pixels ? jqv::kOk : jqv::kWrongState; }

Result PixelBuffer::CopyOut(void* target, uint64_t capacity) noexcept {
  if (!m_picture.pixels) return jqv::kWrongState;
  // A larger target is accepted, and the bytes beyond the picture stay as they were.
  if (!target || capacity < m_picture.Size()) return jqv::kInvalidArgument;
  std::memcpy(target, m_picture.pixels.get(), m_picture.Size());
  return jqv::kOk;
}

Result Decoder::Decode(jqv::IImage* image, jqv::IPixelBuffer* target, uint32_t* width,
                       uint32_t* height) noexcept {
  if (!image || !target || !width || !height) return jqv::kInvalidArgument;
  // The decoder fills the buffer's own picture. If it fails, an earlier picture stays in place and
  // the caller's width and height are not written.
  RgbPicture& picture = static_cast<PixelBuffer*>(target)->Picture();
  const Result result = DecodeJpeg(static_cast<Image*>(image)->Jpeg(), picture);
  if (result != jqv::kOk) return result;
  *width = picture.width;
  *height = picture.height;
  return jqv::kOk;
}

}  // namespace vyr::image_library
