#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/clip/clip_description.h"

namespace vyr {

struct IccProfile {
  const char* name;
  std::vector<uint8_t> bytes;
};

// A still's picture, decoded when it is first needed, and its colour profile.
class StillSource {
 public:
  // Readies the colour matching and reads the profiles; none when either fails.
  static std::optional<StillSource> SetupStill(std::u16string path, const ClipDescription& clip);

  // The picture in RGB24 as it was recorded, kept from the first call on; null when LoadStill
  // fails.
  const uint8_t* Pixels();

  // Decodes the picture; with `colourMatch` an AdobeRGB one is brought to sRGB. None also when it
  // is not of the size that the clip was opened with.
  std::optional<std::vector<uint8_t>> LoadStill(bool colourMatch) const;

  // Null for a colour space other than sRGB and AdobeRGB.
  const IccProfile* Profile() const;

 private:
  std::u16string m_path;
  PictureSize m_size;
  uint32_t m_colorSpace = 0;
  IccProfile m_srgb;
  IccProfile m_adobeRgb;
  std::optional<std::vector<uint8_t>> m_pixels;
};

}  // namespace vyr
