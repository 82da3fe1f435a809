#pragma once

#include <string>
#include <string_view>

namespace vyr {

// Where the module and its host are, and their versions.
struct ModuleFacts {
  std::u16string libraryFolder;  // "VyrVRPluginLib" beside the module; empty when it is not found
  std::u16string version;        // four numbers
  std::u16string shortVersion;   // three numbers
  std::u16string hostPath;
  std::u16string hostFileName;
  std::u16string hostVersion;
};

// Gathered at the first call, from any thread.
const ModuleFacts& GetModuleFacts();

// A file in the library folder or in one of its subfolders. Empty when the folder is not known, so
// that nothing is ever loaded or started from the current folder.
std::u16string LibraryPath(std::u16string_view name);
std::u16string LibraryPath(std::u16string_view subfolder, std::u16string_view name);

}  // namespace vyr
