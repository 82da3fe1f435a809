/*
 * Loads the library with the texts of one language and serves its strings, as UTF-16 or converted
 * for the host. One mutex guards the library together with the code page that belongs to it, so a
 * reader waits while a load is under way. Once a load has succeeded, neither changes again.
 */
#include "host/startup/resource_library.h"

#include <mutex>

#include "host/startup/module_facts.h"
#include "host/startup/ui_language.h"
#include "platform/resources.h"
#include "platform/system.h"

namespace vyr {
namespace {

constexpr size_t kLongestParameterName = 255;  // bytes

std::mutex resourceMutex;
std::optional<platform::Library> library;
platform::CodePage nameCodePage = platform::CodePage::kOem;

}  // namespace

void LoadResourceLibrary() {
  const std::lock_guard lock(resourceMutex);
  if (library) return;
  const std::u16string language = DetectUILanguage();
  library = platform::Library::Load(LibraryPath(u"Rsc", u"VyrVRPluginRsc_" + language + u".dll"));
  nameCodePage = language == u"es" ? platform::CodePage::kAnsi : platform::CodePage::kOem;
}

void WaitForResourceUsers() { const std::lock_guard lock(resourceMutex); }

std::optional<std::u16string> LoadResourceText(uint32_t stringId) {
  const std::lock_guard lock(resourceMutex);
  return library ? platform::ReadStringResource(*library, stringId) : std::nullopt;
}

std::optional<std::string> LoadParamNames(uint32_t stringId) {
  const auto text = LoadResourceText(stringId);
  if (!text) return std::nullopt;
  // There was a text, so the library is loaded and its code page no longer changes.
  auto name = platform::ToCodePage(*text, nameCodePage);
  // The limit counts converted bytes, not characters: 255 still pass, 256 do not. The name is
  // refused rather than cut.
  if (name && name->size() > kLongestParameterName) return std::nullopt;
  return name;
}

}  // namespace vyr
