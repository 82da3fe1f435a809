#include "tests/survey/survey_environment.h"

#include "foundation/registry_reader.h"
#include "platform/file.h"
#include "platform/path.h"
#include "platform/text.h"

namespace vyr::test {
namespace {

using platform::RegistryView;

ScopedRegistryValue WithoutMachineValue(const std::u16string& key, std::u16string_view name,
                                        RegistryView view) {
  return {u"SOFTWARE\\Orvel_Inc_LX\\" + key, name, std::nullopt,
          platform::RegistryRoot::kLocalMachine, view};
}

}  // namespace

SurveyRegistry::SurveyRegistry()
    : country32(WithoutMachineValue(u"QN Shared", u"CountryForSDX", RegistryView::kBits32)),
      country64(WithoutMachineValue(u"QN Shared", u"CountryForSDX", RegistryView::kBits64)),
      programPath(WithoutMachineValue(u"Sondrix Shared", u"ExePath", RegistryView::kBits32)),
      backup(kPluginRegistryKey, u"USD_Backup", std::nullopt) {}

void SurveyRegistry::Register(const RecordingProgram& program) {
  country32.Set(u"JP");
  country64.Set(u"JP");
  programPath.Set(program.Path());
}

std::vector<std::u16string> MessageFiles(const std::optional<std::u16string>& folder) {
  const std::u16string where = folder ? *folder : platform::TempFolder().value();
  std::vector<std::u16string> paths;
  for (const std::u16string& name : platform::ListFolder(where)) {
    if (name.starts_with(u"QNtoSDX_")) paths.push_back(platform::JoinPath(where, name));
  }
  return paths;
}

std::string ReadText(const std::u16string& path) {
  const auto bytes = platform::ReadWholeFile(path).value();
  return {bytes.begin(), bytes.end()};
}

std::string HandOver(const std::string& mode, const std::u16string& file,
                     const std::string& language) {
  return AsReceived(" " + mode + "  \"" + platform::ToUtf8(file) + "\" -l " + language);
}

}  // namespace vyr::test
