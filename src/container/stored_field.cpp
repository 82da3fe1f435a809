#include "container/stored_field.h"

#include <algorithm>
#include <bit>

namespace vyr {
namespace {

PzcVAR ReadNumber(ByteSpan bytes) {
  ByteReader reader(bytes);
  switch (bytes.size()) {
    case sizeof(uint8_t):
      return PzcVAR(reader.U8());
    case sizeof(uint16_t):
      return PzcVAR(reader.U16());
    case sizeof(uint32_t):
      return PzcVAR(reader.U32());
    default:
      return PzcVAR(reader.U64());
  }
}

PzcVAR ReadText(ByteSpan bytes) {
  std::vector<uint8_t> text = CopyOf(bytes);
  text.push_back(0);
  return PzcVAR(text, PzcVariantType::kText);
}

}  // namespace

std::optional<PzcVAR> StoredField::ReadFrom(ByteSpan record) const {
  const auto bytes = Slice(record, offset, size);
  if (!bytes) return std::nullopt;
  switch (kind) {
    case Kind::kNumber:
      return ReadNumber(*bytes);
    case Kind::kBits:
      return PzcVAR(static_cast<uint8_t>((bytes->front() & mask) >> std::countr_zero(mask)));
    case Kind::kBytes:
      return PzcVAR(*bytes, PzcVariantType::kUInt8);
    case Kind::kRest:
      return PzcVAR(record.subspan(offset), PzcVariantType::kUInt8);
    case Kind::kText:
      return ReadText(*bytes);
  }
  return std::nullopt;
}

std::optional<PzcVAR> ReadListedField(std::span<const FieldProperty> table, uint32_t id,
                                      ByteSpan record) {
  const auto row = std::ranges::find(table, id, &FieldProperty::id);
  return row == table.end() ? std::nullopt : row->field.ReadFrom(record);
}

}  // namespace vyr
