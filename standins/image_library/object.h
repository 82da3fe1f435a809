#pragma once

#include <atomic>
#include <new>
#include <utility>

#include "abi/image_library.h"

namespace vyr::image_library {

using jqv::Result;

// The reference count and the interface query of every object. It starts with one reference.
template <class Interface>
class Object : public Interface {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Result QueryInterface(jqv::InterfaceId id, void** object) noexcept final {
    if (!object) return jqv::kInvalidArgument;
    if (id != Interface::kId && id != jqv::IObject::kId) return jqv::kNoInterface;
    AddRef();
    *object = static_cast<Interface*>(this);
    return jqv::kOk;
  }

  uint32_t AddRef() noexcept final { return ++m_references; }

  uint32_t Release() noexcept final {
    const uint32_t left = --m_references;
    if (left == 0) delete this;
    return left;
  }

 protected:
  virtual ~Object() = default;

 private:
  std::atomic<uint32_t> m_references = 1;
};

// Answers through an out-parameter.
template <class Target, class Value>
Result Answer(Target* target, const Value& value) {
  if (!target) return jqv::kInvalidArgument;
  *target = value;
  return jqv::kOk;
}

// Runs an operation so that no exception leaves the library.
Result Guarded(const auto& operation) noexcept {
  try {
    return operation();
  } catch (const std::bad_alloc&) {
    return jqv::kOutOfMemory;
  } catch (...) {
    return jqv::kInternalError;
  }
}

// Hands a new object to the caller.
template <class Class, class Interface, class... Arguments>
Result Create(Interface** object, Arguments&&... arguments) noexcept {
  if (!object) return jqv::kInvalidArgument;
  return Guarded([&] { return Answer(object, new Class(std::forward<Arguments>(arguments)...)); });
}

}  // namespace vyr::image_library
