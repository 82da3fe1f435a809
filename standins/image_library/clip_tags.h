#pragma once

#include <array>
#include <optional>

#include "container/exif/tiff_block.h"
#include "standins/image_library/holders.h"
#include "standins/image_library/query_path.h"

namespace vyr::image_library {

// The three tag directories of a clip; each may be empty.
class ClipTags {
 public:
  // From an Exif block, in which each directory points to the next.
  static ClipTags FromExifBlock(ByteSpan block);
  // From three TIFF blocks, each of which holds one directory as its IFD0.
  static ClipTags FromSeparateBlocks(ByteSpan ifd0, ByteSpan exif, ByteSpan makerNote);

  // Nothing for a tag or an element that is missing, or of a type that no holder takes.
  std::optional<Content> Find(const TagQuery& query) const;

  template <class Type>
  std::optional<Type> FindAs(const TagQuery& query) const {
    std::optional<Content> content = Find(query);
    if (!content || !std::holds_alternative<Type>(*content)) return std::nullopt;
    return std::get<Type>(std::move(*content));
  }

 private:
  struct Source {
    std::optional<TiffBlock> block;
    TiffDirectory entries;
  };

  std::array<Source, 3> m_sources;  // by Directory
  // Stands in for the Exif tag of a maker note that has a block of its own.
  std::vector<uint8_t> m_separateMakerNote;
};

}  // namespace vyr::image_library
