#include "tests/support/scoped_registry_value.h"

namespace vyr::test {

ScopedRegistryValue::ScopedRegistryValue(std::u16string_view key, std::u16string_view name,
                                         const std::optional<platform::RegistryValue>& value,
                                         platform::RegistryRoot root, platform::RegistryView view)
    : m_key(platform::RegistryKey::Create(root, key, view).value()), m_name(name), m_before(Get()) {
  Set(value);
}

void ScopedRegistryValue::Set(const std::optional<platform::RegistryValue>& value) {
  if (value) {
    m_key.Write(m_name, *value);
  } else {
    m_key.Erase(m_name);
  }
}

}  // namespace vyr::test
