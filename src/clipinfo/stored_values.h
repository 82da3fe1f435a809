#pragma once

// Readings of the parser's values that both readers of a movie's maker records need.

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "container/byte_reader.h"
#include "container/exif/exif_reader.h"
#include "container/metadata.h"

namespace vyr {

// Any integer, cut to 32 bits; 0 for a value that is none.
inline std::optional<uint32_t> AsNumber(const std::optional<PzcVAR>& value) {
  if (!value) return std::nullopt;
  return value->GetUInt32();
}

// The bytes up to the first zero.
inline std::optional<std::string> AsText(const std::optional<PzcVAR>& value) {
  if (!value) return std::nullopt;
  const ByteSpan bytes = value->GetBytes();
  return std::string(bytes.begin(), std::find(bytes.begin(), bytes.end(), 0));
}

using QxfbTexts = std::array<std::array<char, 16>, 3>;

// Nothing unless the movie has all three.
std::optional<QxfbTexts> ReadQxfbTexts(const PzcMetadata& metadata);

// The tags of an MP4 movie's thumbnail; a reader that finds none when there is no such thumbnail.
QnpTHM OpenThumbnailTags(const PzcMetadata& metadata);

}  // namespace vyr
