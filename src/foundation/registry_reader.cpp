#include "foundation/registry_reader.h"

#include <cstdio>

#include "platform/system.h"
#include "platform/text.h"

namespace vyr {
namespace {

void PrintNames(const char* what, const std::vector<std::u16string>& names) {
  if (names.empty()) return;
  std::printf("\nNumber of %s: %d\n", what, static_cast<int>(names.size()));
  int number = 0;
  for (const auto& name : names) std::printf("(%d) %s\n", ++number, platform::ToUtf8(name).c_str());
}

}  // namespace

bool RegistryReader::Open() {
  if (!m_key) m_key = platform::RegistryKey::Open(platform::RegistryRoot::kCurrentUser, m_subKey);
  return m_key.has_value();
}

bool RegistryReader::ReadDWORD(std::u16string_view name, uint32_t& value) {
  if (!Open()) return false;
  const auto stored = m_key->Read(name);
  if (!stored) {
    PrintRegistryError(platform::LastError());
    return false;
  }
  const auto* number = std::get_if<uint32_t>(&*stored);
  if (number) value = *number;
  return number != nullptr;
}

void RegistryReader::DumpKey() {
  if (!Open()) return;
  PrintNames("subkeys", m_key->SubKeyNames());
  PrintNames("values", m_key->ValueNames());
}

void PrintRegistryError(uint32_t code) {
  const std::string text = platform::ErrorText(code);
  if (!text.empty()) std::printf("Error=%u, %s", code, text.c_str());
}

}  // namespace vyr
