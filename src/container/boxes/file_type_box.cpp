/*
 * Loads the box at offset 0 whole and reads its brands up to the end.
 */
#include "container/boxes/file_type_box.h"

#include "container/boxes/top_level_box.h"

namespace vyr {

bool PzcFileTypeBox::Read(const PzcDataHandler& file) {
  const auto header = ReadTopLevelHeader(file, 0);
  if (!header || header->type != BoxCode("ftyp")) return false;
  const auto bytes = file.ReadBlock(0, header->size);
  if (!bytes) return false;

  ByteReader reader = ByteReader(*bytes).Skip(kBoxHeaderSize);
  size = header->size;
  majorBrand = reader.U32();
  minorVersion = reader.U32();
  while (reader.Remaining() > 0) compatibleBrands.push_back(reader.U32());
  // A box too short for both fixed fields, or one ending in part of a brand, fails here.
  return reader.Ok();
}

}  // namespace vyr
