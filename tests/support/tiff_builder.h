// Builds TIFF blocks in either byte order, with fields of any type.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "container/exif/tiff_block.h"
#include "tests/support/movie_builder.h"

namespace vyr::test {

struct TiffField {
  uint16_t tag;
  TiffType type;
  std::vector<int64_t> numbers;  // Two for each rational.
};
using TiffFields = std::vector<TiffField>;

// With a terminating zero.
TiffField TiffText(uint16_t tag, std::string_view text);

// IFD0 at offset 8. A maker note is linked from the Exif directory and that from IFD0, unless it is
// empty. The block ends with the last long value of the last directory.
Bytes TiffBytes(ByteOrder order, TiffFields ifd0, TiffFields exif = {},
                const TiffFields& makerNote = {});

// The start of a JPEG file, up to the end of an Exif segment that holds `tiff`.
Bytes ExifJpeg(const Bytes& tiff);

}  // namespace vyr::test
