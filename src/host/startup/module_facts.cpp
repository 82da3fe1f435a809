/*
 * Collects the paths and versions of the module and its host, and builds library paths from them.
 * The facts do not change once gathered, so references to them can be kept and read from any
 * thread.
 */
#include "host/startup/module_facts.h"

#include "foundation/host_environment.h"
#include "platform/library.h"
#include "platform/path.h"

namespace vyr {
namespace {

ModuleFacts GatherModuleFacts() {
  ModuleFacts facts;
  if (const auto module = platform::LoadedModulePath(u"VyrVRPlugin.prm")) {
    facts.libraryFolder = platform::JoinPath(platform::ParentFolder(*module), u"VyrVRPluginLib");
    facts.version = GetVersionString(*module, /*shortForm=*/false);
    facts.shortVersion = GetVersionString(*module, /*shortForm=*/true);
  }
  facts.hostPath = GetHostExePath();
  facts.hostFileName = platform::FileName(facts.hostPath);
  facts.hostVersion = GetVersionString(facts.hostPath, /*shortForm=*/false);
  return facts;
}

}  // namespace

const ModuleFacts& GetModuleFacts() {
  // C++ initialises a local static once even when several threads arrive together.
  static const ModuleFacts facts = GatherModuleFacts();
  return facts;
}

std::u16string LibraryPath(std::u16string_view name) {
  const std::u16string& folder = GetModuleFacts().libraryFolder;
  return folder.empty() ? std::u16string() : platform::JoinPath(folder, name);
}

std::u16string LibraryPath(std::u16string_view subfolder, std::u16string_view name) {
  // Goes through the other overload, so the check for an unknown folder stays in one place.
  return LibraryPath(platform::JoinPath(subfolder, name));
}

}  // namespace vyr
