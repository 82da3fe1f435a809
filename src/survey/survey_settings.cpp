#include "survey/survey_settings.h"

#include "foundation/registry_reader.h"
#include "foundation/registry_value.h"

namespace vyr {
namespace {

using platform::RegistryRoot;
using platform::RegistryView;

constexpr std::u16string_view kCountryKey = u"SOFTWARE\\Orvel_Inc_LX\\QN Shared";
constexpr std::u16string_view kProgramKey = u"SOFTWARE\\Orvel_Inc_LX\\Sondrix Shared";

std::u16string ReadMachineText(std::u16string_view key, RegistryView view,
                               std::u16string_view name) {
  return ReadRegistryValue<std::u16string>(RegistryRoot::kLocalMachine, key, view, name)
      .value_or(u"");
}

}  // namespace

std::u16string ReadSurveyCountry() {
  const auto read = [](RegistryView view) {
    return ReadMachineText(kCountryKey, view, u"CountryForSDX");
  };
  const std::u16string country = read(RegistryView::kBits32);
  return country == read(RegistryView::kBits64) ? country : u"";
}

std::u16string ReadSurveyProgramPath() {
  return ReadMachineText(kProgramKey, RegistryView::kBits32, u"ExePath");
}

bool ReadSurveyBackupSetting() {
  return ReadRegistryValue<uint32_t>(RegistryRoot::kCurrentUser, kPluginRegistryKey,
                                     RegistryView::kBits64, u"USD_Backup") == 1u;
}

}  // namespace vyr
