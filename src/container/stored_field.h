#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "container/byte_reader.h"
#include "container/variant.h"

namespace vyr {

// Where a property lies in a record that is kept as stored, and what it is answered as.
struct StoredField {
  enum class Kind : uint8_t {
    kNumber,  // big-endian, unsigned, of 1, 2, 4 or 8 bytes
    kBits,    // the bits of one byte that `mask` picks, shifted down
    kBytes,   // an array of unsigned bytes
    kRest,    // the same, up to the end of the record
    kText,    // an array of 8-bit text with a zero appended
  };

  // Nothing unless the record holds the whole field.
  std::optional<PzcVAR> ReadFrom(ByteSpan record) const;
  // A number of up to 32 bits; 0 unless the record holds it.
  uint32_t NumberIn(ByteSpan record) const {
    return ReadFrom(record).value_or(PzcVAR()).GetUInt32();
  }
  constexpr uint32_t End() const { return offset + size; }

  Kind kind;
  uint32_t offset;
  uint32_t size;
  uint8_t mask = 0;
};

constexpr StoredField U8At(uint32_t offset) { return {StoredField::Kind::kNumber, offset, 1}; }
constexpr StoredField U16At(uint32_t offset) { return {StoredField::Kind::kNumber, offset, 2}; }
constexpr StoredField U32At(uint32_t offset) { return {StoredField::Kind::kNumber, offset, 4}; }
constexpr StoredField U64At(uint32_t offset) { return {StoredField::Kind::kNumber, offset, 8}; }
constexpr StoredField RestFrom(uint32_t offset) { return {StoredField::Kind::kRest, offset, 0}; }
constexpr StoredField BitsAt(uint32_t offset, uint8_t mask) {
  return {StoredField::Kind::kBits, offset, 1, mask};
}
constexpr StoredField BytesAt(uint32_t offset, uint32_t size) {
  return {StoredField::Kind::kBytes, offset, size};
}
constexpr StoredField TextAt(uint32_t offset, uint32_t size) {
  return {StoredField::Kind::kText, offset, size};
}

struct FieldProperty {
  uint32_t id;
  StoredField field;
};

// The field that `table` lists for `id`, if it does.
std::optional<PzcVAR> ReadListedField(std::span<const FieldProperty> table, uint32_t id,
                                      ByteSpan record);

}  // namespace vyr
