/*
 * Makes the view object that fits a pixel format and gives the 4:2:2 views the luma and chroma
 * limits of their bit depth.
 */
#include "optra/engine_views.h"

namespace vyr {
namespace {

// Video range scales from its 8-bit values; full range uses every code.
constexpr YuvLevels LevelsOf(int bits, bool fullRange) {
  // For 10 bits, neutral is 512 and unit is 4. Full range then gives luma 0 to 1023 and chroma
  // -512 to 511; video range gives luma 64 to 940 and chroma -448 to 448, chroma being counted
  // from neutral.
  const int neutral = 1 << (bits - 1);
  const int unit = 1 << (bits - 8);
  if (fullRange) return {true, 0, 2 * neutral - 1, -neutral, neutral - 1};
  return {false, 16 * unit, 235 * unit, -112 * unit, 112 * unit};
}

}  // namespace

std::unique_ptr<CPackedImage> CreateView(EPixelFormat format, bool fullRange, bool isSource) {
  switch (format) {
    case EPixelFormat::kRgb24:
      return std::make_unique<CPackedImage_8bitRGB>(0, 0, 0);
    case EPixelFormat::kRgb48:
      return std::make_unique<CPackedImage_16bitRGB>(0, 0, 0);
    case EPixelFormat::kYuy2:
      return std::make_unique<CPackedImage_YUY2>(0, 0, 0, LevelsOf(8, fullRange), isSource);
    case EPixelFormat::kV210:
      return std::make_unique<CPackedImage_v210>(0, 0, 0, LevelsOf(10, fullRange), isSource);
    case EPixelFormat::kV216:
      return std::make_unique<CPackedImage_v216>(0, 0, 0, LevelsOf(16, fullRange), isSource);
    default:
      return nullptr;
  }
}

}  // namespace vyr
