#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace vyr::image_library {

// What a JPEG says before its picture data. What it does not say is empty or 0.
struct JpegHeaders {
  std::vector<uint8_t> tiffBlock;  // of the first Exif segment
  uint16_t width = 0;
  uint16_t height = 0;
};

// Fills the whole buffer with the bytes at an offset, or answers false.
using ReadAt = std::function<bool(uint64_t offset, std::span<uint8_t> buffer)>;

// Reads the segments that matter, up to the first scan or to where they break off. Nothing when
// the bytes do not start like a JPEG.
std::optional<JpegHeaders> ReadJpegHeaders(const ReadAt& read);

}  // namespace vyr::image_library
