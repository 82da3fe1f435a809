#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "colour/ycbcr_encoding.h"

namespace vyr {

// Converts RGB frames of one size to planar YCbCr 4:4:4 (Y, Cb, Cr) on workers of its own, one
// frame at a time. RGB24 gives a byte a sample; RGB48 gives ten bits in the top of a 16-bit word.
class KroRGBtoYCbCrConverter2 {
 public:
  virtual ~KroRGBtoYCbCrConverter2() = default;

  // Room for one frame without gaps.
  virtual FrameBuffer Allocate8BitBuffer() const = 0;
  virtual FrameBuffer Allocate10BitBuffer() const = 0;
  // Room for an NV12 frame of the same size.
  virtual FrameBuffer AllocateBuffer() const = 0;

  // Into a buffer of the matching depth, which from then on is the converter's depth.
  virtual bool ConvertRGB24toYCbCr444Contiguous(const void* src, size_t srcRowBytes, void* dst) = 0;
  virtual bool ConvertRGB48toYCbCr444Contiguous(const void* src, size_t srcRowBytes, void* dst) = 0;

  // At the converter's depth; false, with nothing written, while it has none.
  virtual bool ConvertRGBtoYCbCr444(const void* src, size_t srcRowBytes,
                                    const std::array<uint8_t*, 3>& planes, size_t dstRowBytes) = 0;
  // The same, for planes that follow each other.
  virtual bool ConvertRGBtoYCbCr444Strided(const void* src, size_t srcRowBytes, void* dst,
                                           size_t dstRowBytes) = 0;
};

// Null when the settings are not valid.
std::unique_ptr<KroRGBtoYCbCrConverter2> CreateYCbCr444Converter(
    const RGBtoYCbCrSettings& settings);

}  // namespace vyr
