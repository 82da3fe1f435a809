/*
 * Reads the plug-in's settings, with a default where no value can be read, and writes values under
 * the current user's registry key. A website address is handed out only if it has a web scheme and
 * could stand as one command-line argument.
 */
#include "host/startup/plugin_registry.h"

#include <algorithm>

#include "platform/text.h"

namespace vyr {
namespace {

constexpr std::u16string_view kGpuValue = u"GpuAcceleration";
constexpr char16_t kDefaultWebsite[] = u"https://support.example.com/vyr-vr-plugin";

bool IsWebAddress(std::u16string_view address) {
  const auto hasScheme = [address](std::u16string_view scheme) {
    return address.size() > scheme.size() &&
           platform::EqualsIgnoringCase(address.substr(0, scheme.size()), scheme);
  };
  // A blank or a quote would end the address on the browser's command line.
  const auto endsAnArgument = [](char16_t c) { return c <= u' ' || c == u'"'; };
  return (hasScheme(u"http://") || hasScheme(u"https://")) &&
         std::ranges::none_of(address, endsAnArgument);
}

}  // namespace

bool WriteRegistryValue(std::u16string_view name, const platform::RegistryValue& value) {
  auto key =
      platform::RegistryKey::Create(platform::RegistryRoot::kCurrentUser, kPluginRegistryKey);
  return key && key->Write(name, value);
}

bool ReadGpuAccelerationSetting() {
  if (const auto setting = ReadPluginSetting<uint32_t>(kGpuValue)) return *setting != 0;
  // A setting that cannot be read counts as on. The outcome of this write does not change the
  // answer.
  WriteRegistryValue(kGpuValue, uint32_t{1});
  return true;
}

std::optional<std::u16string> ReadWebsiteSetting() {
  const auto address =
      ReadPluginSetting<std::u16string>(u"WebsiteAddress").value_or(kDefaultWebsite);
  // A stored address that fails the check gives none; it is not replaced by the default.
  if (!IsWebAddress(address)) return std::nullopt;
  return address;
}

}  // namespace vyr
