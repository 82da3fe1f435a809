/*
 * Chooses the language code for the plug-in's texts and publishes it. In Premiere Pro the editor's
 * own registry value is translated through a table and copied to the plug-in's setting; in another
 * host that setting is read back and checked. Both ways end in SetUILanguage, which stores the
 * code under a mutex.
 */
#include "host/startup/ui_language.h"

#include <algorithm>
#include <mutex>

#include "foundation/host_environment.h"
#include "host/startup/plugin_registry.h"
#include "platform/path.h"
#include "survey/usage_survey.h"

namespace vyr {
namespace {

constexpr char16_t kEnglish[] = u"en";
constexpr std::u16string_view kLanguageValue = u"lang";

struct Language {
  std::u16string_view editorValue;
  const char16_t* code;
};

constexpr Language kLanguages[] = {
    {u"en_US", u"en"}, {u"fr_FR", u"fr"},    {u"de_DE", u"de"},
    {u"it_IT", u"it"}, {u"ja_JP", u"ja"},    {u"es_ES", u"es"},
    {u"ko_KR", u"ko"}, {u"zh_CN", u"zh_CN"}, {u"ru_RU", u"ru"},
};

std::mutex languageMutex;
std::u16string activeLanguage;

// Keeps out dots, slashes, quotes and spaces, because the code becomes part of a library's file
// name.
bool IsLanguageCode(std::u16string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           c == u'_' || c == u'-';
  });
}

// The editor keeps its settings under its major version.
std::optional<std::u16string> ReadEditorLanguage(std::u16string_view editorPath) {
  const std::u16string version = GetVersionString(editorPath, /*shortForm=*/true);
  // From "24.1" this takes "24", and the key's last part becomes "24.0". Without a dot, find
  // answers npos and substr keeps the whole text.
  const std::u16string major = version.substr(0, version.find(u'.'));
  return ReadRegistryValue<std::u16string>(platform::RegistryRoot::kCurrentUser,
                                           u"Software\\Adobe\\Premiere Pro\\" + major + u".0",
                                           platform::RegistryView::kBits64, u"Language");
}

std::u16string FollowEditorLanguage(std::u16string_view editorPath) {
  const auto value = ReadEditorLanguage(editorPath);
  if (!value) return kEnglish;
  const auto language = std::ranges::find(kLanguages, *value, &Language::editorValue);
  const std::u16string code = language == std::end(kLanguages) ? kEnglish : language->code;
  // A missing setting compares unequal to every code, so it is written too. An equal one costs no
  // write.
  if (ReadPluginSetting<std::u16string>(kLanguageValue) != code) {
    WriteRegistryValue(kLanguageValue, code);
  }
  return code;
}

std::u16string ReadLanguageSetting() {
  const auto code = ReadPluginSetting<std::u16string>(kLanguageValue);
  return code && IsLanguageCode(*code) ? *code : kEnglish;
}

}  // namespace

std::u16string DetectUILanguage(std::u16string_view hostPath) {
  // Only the file name is searched, so a folder named after the editor does not turn another host
  // into it.
  const bool inEditor = FindPremiereProInPath(platform::FileName(hostPath)).has_value();
  const std::u16string code = inEditor ? FollowEditorLanguage(hostPath) : ReadLanguageSetting();
  SetUILanguage(code);
  return code;
}

void SetUILanguage(std::u16string_view code) {
  const std::lock_guard lock(languageMutex);
  activeLanguage = code == u"tr" ? u"tk" : code;
  // The survey gets the code as passed, "tr" and not "tk". It starts under the lock, so it must
  // not call GetActiveUILanguage or SetUILanguage on this thread: the mutex is not recursive.
  InitUsageSurvey(code);
}

std::u16string GetActiveUILanguage() {
  const std::lock_guard lock(languageMutex);
  return activeLanguage;
}

std::optional<size_t> FindPremiereProInPath(std::u16string_view fileName) {
  const size_t position = fileName.find(u"Adobe Premiere Pro");
  if (position == fileName.npos) return std::nullopt;
  return position;
}

}  // namespace vyr
