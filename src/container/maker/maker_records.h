#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "container/boxes/box_cursor.h"
#include "container/maker/record_layouts.h"
#include "container/metadata.h"
#include "container/stored_field.h"

namespace vyr {

// A property that is one field of a record.
struct RecordProperty {
  uint32_t id;
  FourCC record;
  StoredField field;
};

// The maker's records as stored: of each type, the last one met.
class MakerRecords {
 public:
  // A walk over the records in `bytes`: a run of boxes, or the maker's whole 'uuid' box. Nothing
  // for no bytes and for any other 'uuid' box.
  static std::optional<PzcBoxCursor> Walk(ByteSpan bytes);

  void Keep(const BoxView& record) { m_records[record.type] = CopyOf(record.bytes); }
  // Keeps the children of these types.
  void KeepChildren(const BoxView& container, std::initializer_list<FourCC> types);

  // The whole record; empty when it was not met, or when `askedTag` is neither 0 nor its type.
  ByteSpan Find(FourCC type, FourCC askedTag = 0) const;

  // Answers from `properties` and from the identification records that all movies share.
  std::optional<PzcVAR> GetField(std::span<const RecordProperty> properties,
                                 const PzcMetadata::Query& query) const;

 private:
  std::map<FourCC, std::vector<uint8_t>> m_records;
};

}  // namespace vyr
