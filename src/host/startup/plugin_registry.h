// The plug-in's settings in the registry.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/registry_reader.h"
#include "foundation/registry_value.h"

namespace vyr {

// The value of the plug-in's key with exactly this name, if it is a uint32_t or a std::u16string as
// asked.
template <class Value>
std::optional<Value> ReadPluginSetting(std::u16string_view name) {
  return ReadRegistryValue<Value>(platform::RegistryRoot::kCurrentUser, kPluginRegistryKey,
                                  platform::RegistryView::kBits64, name);
}

// Makes the plug-in's key when it is missing.
bool WriteRegistryValue(std::u16string_view name, const platform::RegistryValue& value);

// "GpuAcceleration". Anything but a number is replaced by 1, so that the user finds the switch.
bool ReadGpuAccelerationSetting();

// "WebsiteAddress", or the maker's support page when that is not set. None for anything but an
// http or https address, since the system would as readily run a program.
std::optional<std::u16string> ReadWebsiteSetting();

}  // namespace vyr
