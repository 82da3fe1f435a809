#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "container/byte_reader.h"

namespace vyr {

// The type of a value and, as its sub-type, of an array's elements.
enum class PzcVariantType : uint32_t {
  kEmpty = 0,  // as a sub-type: plain bytes
  kWideString = 1,
  kUInt8 = 2,
  kUInt16 = 3,
  kUInt32 = 4,
  kUInt64 = 5,
  kChar = 6,
  kArray = 7,
  kText = 8,      // sub-type only: 8-bit text
  kRational = 9,  // sub-type only: two uint32_t
  kInt8 = 10,
  kInt16 = 11,
  kInt32 = 12,
  kInt64 = 13,
  kSignedRational = 14,  // sub-type only: two int32_t
};

struct PzcVariantValue {
  uint32_t elementSize = 0;
  uint32_t count = 0;
  PzcVariantType type = PzcVariantType::kEmpty;
  PzcVariantType subType = PzcVariantType::kEmpty;
  uint64_t scalar = 0;  // signed types are sign-extended
  std::vector<uint8_t> array;
  std::u16string text;
};

// A scalar, a wide string or an array that owns its data. Each setter replaces the whole value,
// except that a source whose data() is null changes nothing.
class PzcVariant {
 public:
  void SetUInt8(uint8_t value) { SetScalar(PzcVariantType::kUInt8, value); }
  void SetUInt16(uint16_t value) { SetScalar(PzcVariantType::kUInt16, value); }
  void SetUInt32(uint32_t value) { SetScalar(PzcVariantType::kUInt32, value); }
  void SetUInt64(uint64_t value) { SetScalar(PzcVariantType::kUInt64, value); }
  void SetChar(char value) { SetScalar(PzcVariantType::kChar, value); }
  void SetInt8(int8_t value) { SetScalar(PzcVariantType::kInt8, value); }

  // Units that are not in host order are byte-swapped.
  void SetWideString(std::u16string_view units, bool hostOrder = true);
  // Widens every byte, zeros included, to one unit.
  void SetWideStringFromBytes(ByteSpan bytes);
  // An array of the whole elements that `bytes` holds.
  void SetBytes(ByteSpan bytes, uint32_t elementSize, PzcVariantType subType);

  void CopyTo(PzcVariant& target) const { target = *this; }

 protected:
  template <typename T>
  void SetScalar(PzcVariantType type, T value) {
    m_value = {};
    m_value.elementSize = sizeof(T);
    m_value.count = 1;
    m_value.type = type;
    m_value.scalar = static_cast<uint64_t>(value);
  }

  PzcVariantValue m_value;
};

// The answer to every property query of the parser. Asking for a type that the value does not hold
// gives zero or nothing.
class PzcVAR : public PzcVariant {
 public:
  PzcVAR() = default;
  explicit PzcVAR(uint8_t value) { SetUInt8(value); }
  explicit PzcVAR(uint16_t value) { SetUInt16(value); }
  explicit PzcVAR(uint32_t value) { SetUInt32(value); }
  explicit PzcVAR(uint64_t value) { SetUInt64(value); }
  explicit PzcVAR(char value) { SetChar(value); }
  explicit PzcVAR(int8_t value) { SetInt8(value); }
  explicit PzcVAR(int16_t value) { SetInt16(value); }
  explicit PzcVAR(int32_t value) { SetInt32(value); }
  explicit PzcVAR(std::u16string_view text) { SetWideString(text); }
  explicit PzcVAR(ByteSpan bytes, PzcVariantType subType = PzcVariantType::kEmpty,
                  uint32_t elementSize = 1) {
    SetBytes(bytes, elementSize, subType);
  }

  void SetInt16(int16_t value) { SetScalar(PzcVariantType::kInt16, value); }
  void SetInt32(int32_t value) { SetScalar(PzcVariantType::kInt32, value); }

  PzcVariantType GetType() const { return m_value.type; }
  // The element type of an array; the type itself for anything else.
  PzcVariantType GetSubType() const;
  uint32_t GetElementSize() const { return m_value.elementSize; }
  uint32_t GetCount() const { return m_value.count; }

  // True for the signed and unsigned integer types, which a character is not.
  bool IsInteger() const;
  // An integer, extended by its own sign or cut to the width of the result.
  uint64_t GetUInt64() const { return IsInteger() ? m_value.scalar : 0; }
  uint32_t GetUInt32() const { return static_cast<uint32_t>(GetUInt64()); }
  int32_t GetInt32() const { return static_cast<int32_t>(GetUInt64()); }
  char GetChar() const;
  const std::u16string& GetWideString() const { return m_value.text; }

  // An array's bytes, elements in host order. They live as long as this value.
  ByteSpan GetBytes() const { return m_value.array; }
  // An array's bytes as whole values of T, whatever its sub-type says.
  template <typename T>
  std::vector<T> GetArray() const {
    static_assert(std::is_trivially_copyable_v<T>);
    std::vector<T> values(m_value.array.size() / sizeof(T));
    if (values.empty()) return values;
    std::memcpy(values.data(), m_value.array.data(), values.size() * sizeof(T));
    return values;
  }
};

// The bytes of a record or an array as it lies in memory, for an array answer in host order.
template <typename T>
ByteSpan ObjectBytes(const T& object) {
  static_assert(std::has_unique_object_representations_v<T>, "padding would leak");
  return {reinterpret_cast<const uint8_t*>(&object), sizeof(T)};
}

}  // namespace vyr
