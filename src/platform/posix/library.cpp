#include "platform/library.h"

#include <dlfcn.h>
#include <link.h>

#include "platform/path.h"
#include "platform/text.h"

namespace vyr::platform {

std::optional<Library> Library::Load(std::u16string_view path) {
  if (path.empty()) return std::nullopt;  // dlopen would answer the program itself.
  void* handle = dlopen(ToUtf8(path).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return std::nullopt;
  return Library(handle);
}

void* Library::FindAddress(const char* name) const { return dlsym(m_handle, name); }

std::optional<std::u16string> LoadedModulePath(std::u16string_view fileName) {
  struct Search {
    std::filesystem::path name, found;
  } search = {.name = ToNativePath(fileName), .found = {}};

  const auto visit = [](dl_phdr_info* module, size_t, void* context) -> int {
    auto& search = *static_cast<Search*>(context);
    const std::filesystem::path path = module->dlpi_name;
    if (path.filename() == search.name) search.found = path;
    return !search.found.empty();
  };
  if (!dl_iterate_phdr(visit, &search)) return std::nullopt;
  std::error_code error;
  return FromNativePath(std::filesystem::absolute(search.found, error));
}

std::u16string ExecutablePath() {
  std::error_code error;
  return FromNativePath(std::filesystem::read_symlink("/proc/self/exe", error));
}

}  // namespace vyr::platform
