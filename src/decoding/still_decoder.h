// JPEG stills, decoded through the image library.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vyr {

struct DecodedStill {
  int width = 0;
  int height = 0;
  uint16_t colorSpace = 0;      // 1 sRGB (also when the file does not tell), 2 AdobeRGB
  std::vector<uint8_t> pixels;  // RGB24, top row first
};

// Nothing when the image library is not loaded or any of its steps fails.
std::optional<DecodedStill> DecodeStillImage(const std::u16string& path);

// The colour-space code stored with the still, whatever its value.
std::optional<uint16_t> GetStillColorSpace(const std::u16string& path);

}  // namespace vyr
