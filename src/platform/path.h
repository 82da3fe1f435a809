#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vyr::platform {

// Joins with the system's separator: JoinPath(folder, u"VyrVRPluginLib", u"Rsc").
std::u16string JoinPath(std::u16string_view folder, std::u16string_view name);

template <typename... Rest>
std::u16string JoinPath(std::u16string_view folder, std::u16string_view name,
                        std::u16string_view next, const Rest&... rest) {
  return JoinPath(JoinPath(folder, name), next, rest...);
}

std::u16string ParentFolder(std::u16string_view path);
std::u16string FileName(std::u16string_view path);

// The file name's text from its last '.', or nothing.
std::u16string Extension(std::u16string_view path);

// To and from the form that the standard library's file functions take.
std::filesystem::path ToNativePath(std::u16string_view path);
std::u16string FromNativePath(const std::filesystem::path& path);

}  // namespace vyr::platform
