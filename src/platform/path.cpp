#include "platform/path.h"

namespace vyr::platform {

std::u16string JoinPath(std::u16string_view folder, std::u16string_view name) {
  constexpr char16_t kSeparator = std::filesystem::path::preferred_separator;
  std::u16string path(folder);
  if (!path.empty() && path.back() != kSeparator && path.back() != u'/') path += kSeparator;
  return path += name;
}

std::u16string ParentFolder(std::u16string_view path) {
  return FromNativePath(ToNativePath(path).parent_path());
}

std::u16string FileName(std::u16string_view path) {
  return FromNativePath(ToNativePath(path).filename());
}

std::u16string Extension(std::u16string_view path) {
  const std::u16string name = FileName(path);
  const size_t dot = name.rfind(u'.');
  return dot == name.npos ? std::u16string() : name.substr(dot);
}

}  // namespace vyr::platform
