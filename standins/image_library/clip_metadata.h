#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "standins/image_library/clip_tags.h"

namespace vyr::image_library {

// All that the library knows of a clip. What the file does not say is 0.
struct ClipMetadata {
  bool HasPicture() const { return width != 0 && height != 0; }

  ClipTags tags;
  uint16_t width = 0;  // of the JPEG frame or the video track
  uint16_t height = 0;
  uint32_t timeScale = 0;  // a movie shows timeScale / sampleDelta frames a second
  uint32_t sampleDelta = 0;
};

// Reads a ".jpg" or ".jpeg" file as a still and any other as one of the maker's movies, without
// touching the picture data. Nothing when the file is not what its name says.
std::optional<ClipMetadata> ReadClipMetadata(const std::u16string& path);

}  // namespace vyr::image_library
