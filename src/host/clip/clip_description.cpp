/*
 * Derives the sizes and the pixel format offered to the host from what the source delivers.
 */
#include "host/clip/clip_description.h"

namespace vyr {

std::optional<PictureSize> ClipDescription::GetOutputSize(size_t index) const {
  constexpr int32_t kSmallestWidth = 100;
  if (index >= kScaleDivisors.size()) return std::nullopt;
  const int32_t fullWidth = lens.isSingle ? sourceSize.height : sourceSize.width;
  // Dividing by 2 and multiplying again rounds down to an even width: 1000 over 8 is 125, which
  // becomes 124, with a height of 62 for two eyes.
  const int32_t width = fullWidth / kScaleDivisors[index] / 2 * 2;
  if (width < kSmallestWidth) return std::nullopt;
  return PictureSize{width, lens.isSingle ? width : width / 2};
}

std::optional<int32_t> ClipDescription::GetScaleDivisor(int32_t width) const {
  for (size_t index = 0; index < kScaleDivisors.size(); ++index) {
    const auto size = GetOutputSize(index);
    // Compares with the rounded width, so in that example 124 answers 8 and 125 nothing.
    if (size && size->width == width) return kScaleDivisors[index];
  }
  return std::nullopt;
}

FourCC ClipDescription::GetOutputFourCC() const {
  if (sourceFourCC == kV216Pixels) return kV210Pixels;
  if (sourceFourCC == kRgb24Pixels) return kXrgbPixels;
  return sourceFourCC;
}

}  // namespace vyr
