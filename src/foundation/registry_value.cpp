#include "foundation/registry_value.h"

#include <algorithm>

namespace vyr {

platform::RegistryValue ReadRegistryValue(platform::RegistryRoot root, std::u16string_view key,
                                          platform::RegistryView view, std::u16string_view name) {
  const auto opened = platform::RegistryKey::Open(root, key, view);
  if (!opened || std::ranges::count(opened->ValueNames(), name) == 0) return {};
  return opened->Read(name).value_or(std::monostate());
}

}  // namespace vyr
