#pragma once

#include <memory>
#include <utility>

namespace vyr {

// Makes a shared parser object and runs its Init; empty when that fails, so that nobody meets a
// half-built object.
template <typename T, typename... Arguments>
std::shared_ptr<const T> pzc_make_shared_helper(Arguments&&... arguments) {
  auto object = std::make_shared<T>();
  if (!object->Init(std::forward<Arguments>(arguments)...)) return nullptr;
  return object;
}

}  // namespace vyr
