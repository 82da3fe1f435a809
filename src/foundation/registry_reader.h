#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/registry.h"

namespace vyr {

// The two keys of HKEY_CURRENT_USER that hold the user's settings.
inline constexpr std::u16string_view kPluginRegistryKey = u"SOFTWARE\\Orvel_Inc_LX\\Vyr VR Plugin";
inline constexpr std::u16string_view kUtilityRegistryKey =
    u"SOFTWARE\\Orvel_Inc_LX\\Vyr VR Utility";

// Reads DWORD switches under one key of HKEY_CURRENT_USER, which it opens at first use.
class RegistryReader {
 public:
  explicit RegistryReader(std::u16string_view subKey) : m_subKey(subKey) {}

  bool Open();

  // False for a value of another type and, with PrintRegistryError, for a failed query.
  bool ReadDWORD(std::u16string_view name, uint32_t& value);

  // Lists the names of the sub-keys and values on standard output.
  void DumpKey();

 private:
  std::u16string m_subKey;
  std::optional<platform::RegistryKey> m_key;
};

// Writes the code and the system's text for it to standard output.
void PrintRegistryError(uint32_t code);

}  // namespace vyr
