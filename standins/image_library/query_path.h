#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vyr::image_library {

enum class Directory { kIfd0, kExif, kMakerNote };

// A tag, or one element of it.
struct TagQuery {
  Directory directory;
  uint16_t tag;
  std::optional<uint32_t> element = std::nullopt;
};

// "$(MAKERNOTE)/{ushort=0x0034}[17]", with or without a leading slash; nothing for any other form.
std::optional<TagQuery> ParseQueryPath(std::u16string_view path);

}  // namespace vyr::image_library
