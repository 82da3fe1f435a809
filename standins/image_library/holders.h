#pragma once

// The objects into which callers have the library put its answers.

#include <string>
#include <variant>
#include <vector>

#include "foundation/com_ptr.h"
#include "standins/image_library/object.h"

namespace vyr::image_library {

// Objects and the references that keep them, with the plain array that callers get to see.
class ObjectList {
 public:
  void Add(ComPtr<jqv::IObject> object);
  const std::vector<jqv::IObject*>& Pointers() const { return m_pointers; }

 private:
  std::vector<ComPtr<jqv::IObject>> m_references;
  std::vector<jqv::IObject*> m_pointers;
};

using Content =
    std::variant<std::monostate, std::u16string, uint16_t, uint32_t, std::vector<uint16_t>,
                 std::vector<uint32_t>, std::vector<uint8_t>, ObjectList>;

class Value final : public Object<jqv::IValue> {
 public:
  // `holder` is null or came from the factory.
  static Result Fill(jqv::IValue* holder, Content content);

  Result GetType(jqv::ValueType* type) noexcept override;
  Result GetUInt16(uint16_t* value) noexcept override;
  Result GetUInt32(uint32_t* value) noexcept override;
  Result GetUInt16Array(const uint16_t** values, uint32_t* count) noexcept override;
  Result GetUInt32Array(const uint32_t** values, uint32_t* count) noexcept override;
  Result GetByteArray(const uint8_t** values, uint32_t* count) noexcept override;
  Result GetText(const char16_t** text) noexcept override;
  Result GetObjectList(jqv::IObject* const** objects, uint32_t* count) noexcept override;

 private:
  Content m_content;
};

class RawBlock final : public Object<jqv::IRawBlock> {
 public:
  // `holder` is null or came from the factory.
  static Result Fill(jqv::IRawBlock* holder, std::vector<uint8_t> bytes);

  Result GetSize(uint32_t* size) noexcept override;
  Result GetData(const uint8_t** data) noexcept override;

 private:
  std::vector<uint8_t> m_bytes;
};

}  // namespace vyr::image_library
