#pragma once

#include <cstddef>
#include <memory>

#include "colour/nv12_band.h"
#include "colour/ycbcr_encoding.h"

namespace vyr {

// Converts RGB24 frames of one size to NV12 on workers of its own, one frame at a time.
class KroRGBtoYCbCrConverter {
 public:
  virtual ~KroRGBtoYCbCrConverter() = default;

  // Room for one NV12 frame without gaps.
  virtual FrameBuffer AllocateBuffer() const = 0;

  // Into such a buffer: the Y plane, then the CbCr plane.
  virtual void ConvertRGBtoNV12Contiguous(const void* src, size_t srcRowBytes, void* dst) = 0;

  virtual void ConvertRGBtoNV12(const void* src, size_t srcRowBytes, const NV12Planes& dst) = 0;
};

// Null when the settings are not valid, or the width or the height is odd.
std::unique_ptr<KroRGBtoYCbCrConverter> CreateNV12Converter(const RGBtoYCbCrSettings& settings);

}  // namespace vyr
