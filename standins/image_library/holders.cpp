/*
 * Puts typed content into value and raw-block objects and lends it out again through their
 * getters. A fill moves the content into the holder. A getter then checks its out-pointers and,
 * for a value, the alternative that is held, and answers with a copied number or a pointer into
 * the holder's own storage. Such a pointer holds until the holder is filled again or destroyed.
 */
#include "standins/image_library/holders.h"

#include <iterator>

namespace vyr::image_library {
namespace {

// In the order of Content's alternatives.
constexpr jqv::ValueType kTypes[] = {
    jqv::ValueType::kEmpty,     jqv::ValueType::kText,        jqv::ValueType::kUInt16,
    jqv::ValueType::kUInt32,    jqv::ValueType::kUInt16Array, jqv::ValueType::kUInt32Array,
    jqv::ValueType::kByteArray, jqv::ValueType::kObjectList,
};
// Catches an alternative added to Content without an entry here, but not a change of order.
static_assert(std::size(kTypes) == std::variant_size_v<Content>);

template <class Number>
Result AnswerScalar(const Content& content, Number* value) {
  // Nothing is converted: a held uint16_t asked for as uint32_t is kWrongType. That answer comes
  // before the check for a null `value`.
  const Number* held = std::get_if<Number>(&content);
  return held ? Answer(value, *held) : jqv::kWrongType;
}

template <class Element>
Result AnswerArray(const std::vector<Element>* held, const Element** values, uint32_t* count) {
  // Both pointers are checked before either is written, so a failure leaves the caller's variables
  // alone.
  if (!values || !count) return jqv::kInvalidArgument;
  if (!held) return jqv::kWrongType;
  *values = held->data();
  *count = static_cast<uint32_t>(held->size());
  return jqv::kOk;
}

}  // namespace

void ObjectList::Add(ComPtr<jqv::IObject> object) {
  // The two vectors grow in step. The reference keeps the object alive, and the raw pointer at the
  // same index belongs to the array that GetObjectList lends out.
  m_references.push_back(std::move(object));
  m_pointers.push_back(m_references.back().get());
}

Result Value::Fill(jqv::IValue* holder, Content content) {
  if (!holder) return jqv::kInvalidArgument;
  // The cast checks nothing at run time, which is why only holders from the factory may come here.
  static_cast<Value*>(holder)->m_content = std::move(content);
  return jqv::kOk;
}

Result Value::GetType(jqv::ValueType* type) noexcept {
  return Answer(type, kTypes[m_content.index()]);
}

Result Value::GetUInt16(uint16_t* value) noexcept { return AnswerScalar(m_content, value); }

Result Value::GetUInt32(uint32_t* value) noexcept { return AnswerScalar(m_content, value); }

Result Value::GetUInt16Array(const uint16_t** values, uint32_t* count) noexcept {
  return AnswerArray(std::get_if<std::vector<uint16_t>>(&m_content), values, count);
}

Result Value::GetUInt32Array(const uint32_t** values, uint32_t* count) noexcept {
  return AnswerArray(std::get_if<std::vector<uint32_t>>(&m_content), values, count);
}

Result Value::GetByteArray(const uint8_t** values, uint32_t* count) noexcept {
  return AnswerArray(std::get_if<std::vector<uint8_t>>(&m_content), values, count);
}

Result Value::GetText(const char16_t** text) noexcept {
  const auto* held = std::get_if<std::u16string>(&m_content);
  return held ? Answer(text, held->c_str()) : jqv::kWrongType;
}

Result Value::GetObjectList(jqv::IObject* const** objects, uint32_t* count) noexcept {
  // The objects are lent without a further reference, so a caller that keeps one longer than the
  // holder must add its own.
  const auto* list = std::get_if<ObjectList>(&m_content);
  return AnswerArray(list ? &list->Pointers() : nullptr, objects, count);
}

Result RawBlock::Fill(jqv::IRawBlock* holder, std::vector<uint8_t> bytes) {
  if (!holder) return jqv::kInvalidArgument;
  static_cast<RawBlock*>(holder)->m_bytes = std::move(bytes);
  return jqv::kOk;
}

Result RawBlock::GetSize(uint32_t* size) noexcept {
  return Answer(size, static_cast<uint32_t>(m_bytes.size()));
}

// For an empty block the pointer may be null, so callers go by GetSize.
Result RawBlock::GetData(const uint8_t** data) noexcept { return Answer(data, m_bytes.data()); }

}  // namespace vyr::image_library
