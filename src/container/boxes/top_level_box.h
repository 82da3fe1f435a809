#pragma once

#include <cstdint>
#include <optional>

#include "container/boxes/box.h"
#include "container/boxes/data_handler.h"

namespace vyr {

// The header of a box at the top level of a file, as stored.
struct TopLevelHeader {
  static constexpr uint32_t kSizeToEndOfFile = 0;
  static constexpr uint32_t kSizeIs64Bits = 1;

  uint32_t size;
  FourCC type;
};

std::optional<TopLevelHeader> ReadTopLevelHeader(const PzcDataHandler& file, uint64_t offset);

// The 'uuid' boxes at the top level of a file, up to the first box without a plain 32-bit size.
// None at all when the boxes before that point are malformed.
UuidBoxes ScanTopLevelUuids(const PzcDataHandler& file);

}  // namespace vyr
