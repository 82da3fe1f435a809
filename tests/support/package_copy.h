#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/path.h"
#include "tests/support/environment.h"
#include "tests/support/paths.h"

namespace vyr::test {

// This build's package in a scratch folder, where files can be taken away or replaced by doubles.
// A process can load only one package, so load the copy InFreshProcess.
class PackageCopy {
 public:
  PackageCopy() {
    std::filesystem::copy(platform::ToNativePath(PackageFolder()), platform::ToNativePath(Path()),
                          std::filesystem::copy_options::recursive);
  }

  const std::u16string& Path() const { return m_folder.Path(); }

  // A file or folder below "VyrVRPluginLib".
  std::u16string LibraryPath(std::u16string_view name) const {
    return platform::JoinPath(Path(), u"VyrVRPluginLib", name);
  }

  void Remove(std::u16string_view name) const {
    std::filesystem::remove_all(platform::ToNativePath(LibraryPath(name)));
  }

  // Copies a file to LibraryPath(name), over the one that is there.
  void Install(std::u16string_view file, std::u16string_view name) const {
    const auto target = platform::ToNativePath(LibraryPath(name));
    Remove(name);
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::copy_file(platform::ToNativePath(file), target);
  }

 private:
  ScratchFolder m_folder;
};

}  // namespace vyr::test
