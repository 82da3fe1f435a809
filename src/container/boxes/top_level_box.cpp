/*
 * Walks a file's top-level boxes by their headers alone, stepping from one to the next by the
 * stored size, and loads just those of type 'uuid'.
 */
#include "container/boxes/top_level_box.h"

#include <array>
#include <utility>

#include "container/make_shared.h"

namespace vyr {

std::optional<TopLevelHeader> ReadTopLevelHeader(const PzcDataHandler& file, uint64_t offset) {
  std::array<uint8_t, kBoxHeaderSize> bytes;
  if (!file.Read(offset, bytes)) return std::nullopt;
  ByteReader reader(bytes);
  // Braced initializers run left to right, which makes the size the first number read.
  return TopLevelHeader{.size = reader.U32(), .type = reader.U32()};
}

UuidBoxes ScanTopLevelUuids(const PzcDataHandler& file) {
  UuidBoxes boxes;
  for (uint64_t offset = 0; offset < file.Size();) {
    const auto header = ReadTopLevelHeader(file, offset);
    if (!header) return {};
    // Stopping here keeps the boxes found so far, while a malformed size below drops them.
    if (header->size <= TopLevelHeader::kSizeIs64Bits) break;
    if (header->size < kBoxHeaderSize || header->size > file.Size() - offset) return {};
    if (header->type == BoxCode("uuid")) {
      const auto bytes = file.ReadBlock(offset, header->size);
      if (!bytes || header->size == kBoxHeaderSize) return {};
      // A box too short for an id cannot be asked for.
      if (auto box = pzc_make_shared_helper<PzcUuidBox>(*bytes)) boxes.push_back(std::move(box));
    }
    offset += header->size;
  }
  return boxes;
}

}  // namespace vyr
