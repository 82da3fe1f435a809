#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vyr::platform {

// A loaded library. It stays loaded until the process ends, so copies and exports never dangle.
class Library {
 public:
  // The library's own dependencies are looked for beside it. LastError tells why it failed.
  static std::optional<Library> Load(std::u16string_view path);

  // The export of that name as a Function (a function pointer type), or null.
  template <typename Function>
  Function Find(const char* name) const {
    return reinterpret_cast<Function>(FindAddress(name));
  }
  void* FindAddress(const char* name) const;

  // The system's own handle.
  void* Handle() const { return m_handle; }

 private:
  explicit Library(void* handle) : m_handle(handle) {}

  void* m_handle;
};

// The full path of the module with this file name, when the process has loaded one.
std::optional<std::u16string> LoadedModulePath(std::u16string_view fileName);

// The full path of the process's executable; empty when the system does not tell.
std::u16string ExecutablePath();

}  // namespace vyr::platform
