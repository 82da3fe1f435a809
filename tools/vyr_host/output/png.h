/*
 * Declares an 8-bit RGB picture and the function that writes it as a PNG.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "tools/vyr_host/output/output_file.h"

namespace vyr::host_tool {

struct RgbPicture {
  uint32_t width;
  uint32_t height;
  // Rows of 3 x width bytes without padding, top first.
  std::span<const uint8_t> pixels;
  std::span<const uint8_t> iccProfile;  // may be empty
  std::string profileName;
};

void WritePng(OutputFile& file, const RgbPicture& picture);

}  // namespace vyr::host_tool
