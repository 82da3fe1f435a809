#pragma once

#include <optional>
#include <string_view>
#include <variant>

#include "platform/registry.h"

namespace vyr {

// The value whose name is exactly `name`, case included; std::monostate when there is none.
platform::RegistryValue ReadRegistryValue(platform::RegistryRoot root, std::u16string_view key,
                                          platform::RegistryView view, std::u16string_view name);

// The same for a caller that wants a uint32_t or a std::u16string; none for any other type.
template <typename T>
std::optional<T> ReadRegistryValue(platform::RegistryRoot root, std::u16string_view key,
                                   platform::RegistryView view, std::u16string_view name) {
  const platform::RegistryValue value = ReadRegistryValue(root, key, view, name);
  if (const T* wanted = std::get_if<T>(&value)) return *wanted;
  return std::nullopt;
}

}  // namespace vyr
