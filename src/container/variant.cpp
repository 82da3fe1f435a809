#include "container/variant.h"

#include <utility>

namespace vyr {

void PzcVariant::SetWideString(std::u16string_view units, bool hostOrder) {
  if (units.data() == nullptr) return;
  std::u16string text(units);
  if (!hostOrder) {
    for (char16_t& unit : text) unit = static_cast<char16_t>(unit << 8 | unit >> 8);
  }
  m_value = {};
  m_value.elementSize = sizeof(char16_t);
  m_value.count = static_cast<uint32_t>(text.size());
  m_value.type = PzcVariantType::kWideString;
  m_value.text = std::move(text);
}

void PzcVariant::SetWideStringFromBytes(ByteSpan bytes) {
  if (bytes.data() != nullptr) SetWideString(std::u16string(bytes.begin(), bytes.end()));
}

void PzcVariant::SetBytes(ByteSpan bytes, uint32_t elementSize, PzcVariantType subType) {
  if (bytes.data() == nullptr) return;
  const size_t count = elementSize == 0 ? 0 : bytes.size() / elementSize;
  std::vector<uint8_t> array = CopyOf(bytes.first(count * elementSize));
  m_value = {};
  m_value.elementSize = elementSize;
  m_value.count = static_cast<uint32_t>(count);
  m_value.type = PzcVariantType::kArray;
  m_value.subType = subType;
  m_value.array = std::move(array);
}

PzcVariantType PzcVAR::GetSubType() const {
  return m_value.type == PzcVariantType::kArray ? m_value.subType : m_value.type;
}

bool PzcVAR::IsInteger() const {
  const PzcVariantType type = m_value.type;
  return (type >= PzcVariantType::kUInt8 && type <= PzcVariantType::kUInt64) ||
         (type >= PzcVariantType::kInt8 && type <= PzcVariantType::kInt64);
}

char PzcVAR::GetChar() const {
  return m_value.type == PzcVariantType::kChar ? static_cast<char>(m_value.scalar) : '\0';
}

}  // namespace vyr
