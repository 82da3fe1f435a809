#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vyr::platform {

enum class RegistryRoot { kLocalMachine, kCurrentUser };
enum class RegistryView { kBits32, kBits64 };

// A REG_DWORD or a REG_SZ; a value of any other type reads as std::monostate.
using RegistryValue = std::variant<std::monostate, uint32_t, std::u16string>;

// An open registry key. Paths are separated by backslashes; paths and names ignore case.
// On POSIX the registry is the text file $XDG_CONFIG_HOME/vyr-vr-plugin/registry.
class RegistryKey {
 public:
  // Opens a key that exists, for reading.
  static std::optional<RegistryKey> Open(RegistryRoot root, std::u16string_view path,
                                         RegistryView view = RegistryView::kBits64);
  // Opens a key for reading and writing, making it when it is missing.
  static std::optional<RegistryKey> Create(RegistryRoot root, std::u16string_view path,
                                           RegistryView view = RegistryView::kBits64);

  // None when the query fails, as for a missing value; LastError then tells why.
  // A text ends at its first zero, or at its stored length when it has none.
  std::optional<RegistryValue> Read(std::u16string_view name) const;

  // A text is stored without a terminating zero.
  bool Write(std::u16string_view name, const RegistryValue& value);
  bool Erase(std::u16string_view name);

  std::vector<std::u16string> ValueNames() const;
  std::vector<std::u16string> SubKeyNames() const;

 private:
  struct Handle;
  explicit RegistryKey(std::shared_ptr<const Handle> handle) : m_handle(std::move(handle)) {}

  std::shared_ptr<const Handle> m_handle;
};

}  // namespace vyr::platform
