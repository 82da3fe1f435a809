/*
 * Loads a dynamic library by path, finds its exports by name and tells where a loaded module or
 * the running program lies on disk, with a null module handle standing for the program itself.
 */
#include "platform/library.h"

#include <windows.h>

#include "platform/path.h"
#include "platform/windows/wide_text.h"

namespace vyr::platform {
namespace {

std::u16string PathOf(HMODULE module) {
  constexpr DWORD kLongestPath = 32768;
  std::wstring path(kLongestPath, L'\0');
  // The call answers the length without the terminator, so resizing trims the unused rest; a
  // failure answers 0 and leaves an empty path.
  path.resize(GetModuleFileNameW(module, path.data(), kLongestPath));
  return FromWide(path);
}

}  // namespace

std::optional<Library> Library::Load(std::u16string_view path) {
  // The altered search path is defined only for backslashes.
  const HMODULE module = LoadLibraryExW(ToNativePath(path).make_preferred().c_str(), nullptr,
                                        LOAD_WITH_ALTERED_SEARCH_PATH);
  if (!module) return std::nullopt;
  return Library(module);
}

void* Library::FindAddress(const char* name) const {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(m_handle), name));
}

std::optional<std::u16string> LoadedModulePath(std::u16string_view fileName) {
  // This lookup takes no reference on the module, so there is nothing to release.
  const HMODULE module = GetModuleHandleW(ToWide(fileName).c_str());
  if (!module) return std::nullopt;
  return PathOf(module);
}

std::u16string ExecutablePath() { return PathOf(nullptr); }

}  // namespace vyr::platform
