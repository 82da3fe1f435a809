#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/registry.h"

namespace vyr::test {

// Sets a registry value (std::nullopt: removes it) and puts back what was there at the end.
// A test program that uses it is declared with WRITES_REGISTRY.
class ScopedRegistryValue {
 public:
  ScopedRegistryValue(std::u16string_view key, std::u16string_view name,
                      const std::optional<platform::RegistryValue>& value,
                      platform::RegistryRoot root = platform::RegistryRoot::kCurrentUser,
                      platform::RegistryView view = platform::RegistryView::kBits64);
  ScopedRegistryValue(const ScopedRegistryValue&) = delete;
  ScopedRegistryValue& operator=(const ScopedRegistryValue&) = delete;
  ~ScopedRegistryValue() { Set(m_before); }

  void Set(const std::optional<platform::RegistryValue>& value);
  std::optional<platform::RegistryValue> Get() const { return m_key.Read(m_name); }

 private:
  platform::RegistryKey m_key;
  std::u16string m_name;
  std::optional<platform::RegistryValue> m_before;
};

}  // namespace vyr::test
