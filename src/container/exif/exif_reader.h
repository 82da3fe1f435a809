#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "container/exif/tiff_block.h"

namespace vyr {

// Looks tags up in a JPEG, such as a movie's thumbnail, whose first segment is its Exif segment.
class QnpTHM {
 public:
  // Keeps a copy of `jpeg`; without bytes it reads the previous copy again. A reader that failed to
  // open finds no tag.
  bool Open(ByteSpan jpeg);
  bool ReadFile(const std::u16string& path);

  // The value (see TiffBlock::ReadValue) of the first entry with that tag in IFD0, the Exif
  // directory or the maker note, in this order.
  std::optional<PzcVAR> GetTag(uint32_t tag, std::optional<uint32_t> index = std::nullopt) const;

 private:
  std::vector<uint8_t> m_jpeg;
  std::optional<TiffBlock> m_block;
  TiffDirectory m_exif;
  TiffDirectory m_makerNote;
};

// Looks tags up in IFD0 of a bare TIFF block, of which it keeps a copy.
class PzvTIFFIDF {
 public:
  bool Open(ByteSpan block);
  std::optional<PzcVAR> GetTag(uint32_t tag, std::optional<uint32_t> index = std::nullopt) const;

 private:
  std::optional<TiffBlock> m_block;
};

}  // namespace vyr
