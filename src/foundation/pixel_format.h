// The pixel formats that the engine and the packed-image views work in.
#pragma once

#include <cstdint>

namespace vyr {

enum class EPixelFormat : int32_t {
  kNone = -1,
  kRgb24 = 0,
  kRgb48 = 1,
  kYuy2 = 2,  // 8-bit 4:2:2: Y0 Cb Y1 Cr
  kV210 = 3,  // 10-bit 4:2:2: 6 pixels in 16 bytes
  kV216 = 4,  // 16-bit 4:2:2: Cb Y0 Cr Y1
  // Outputs of the GPU engine only.
  kGpuYCbCr8 = 5,
  kGpuYCbCr16A = 6,
  kGpuYCbCr16B = 7,
  kRgb24Swapped = 8,  // Output only: RGB24 with components 0 and 2 exchanged.
};

constexpr bool IsRgb(EPixelFormat format) {
  return format == EPixelFormat::kRgb24 || format == EPixelFormat::kRgb48;
}

constexpr bool IsYCbCr422(EPixelFormat format) {
  return format == EPixelFormat::kYuy2 || format == EPixelFormat::kV210 ||
         format == EPixelFormat::kV216;
}

// The bytes that a row of `width` pixels needs; 0 for an unknown format.
constexpr int64_t MinimumRowBytes(EPixelFormat format, int64_t width) {
  constexpr int64_t kV210BlockPixels = 48;
  constexpr int64_t kV210BlockBytes = 128;
  switch (format) {
    case EPixelFormat::kGpuYCbCr8:
      return width;
    case EPixelFormat::kYuy2:
    case EPixelFormat::kGpuYCbCr16A:
    case EPixelFormat::kGpuYCbCr16B:
      return 2 * width;
    case EPixelFormat::kRgb24:
    case EPixelFormat::kRgb24Swapped:
      return 3 * width;
    case EPixelFormat::kV216:
      return 4 * width;
    case EPixelFormat::kRgb48:
      return 6 * width;
    case EPixelFormat::kV210:
      return (width + kV210BlockPixels - 1) / kV210BlockPixels * kV210BlockBytes;
    default:
      return 0;
  }
}

}  // namespace vyr
