#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/library.h"

namespace vyr {

// A library loaded by file name, with its exports resolved by name.
class ClosedLibraryRecord {
 public:
  // Loads the library and resolves the exports in order, up to the first that is missing.
  ClosedLibraryRecord(std::u16string_view path, std::span<const char* const> exportNames);

  // True only when the library loaded and every export resolved.
  bool IsLoaded() const { return m_module && !m_missingExport; }

  // What went wrong: the export that is missing (null when the library itself did not load).
  const char* MissingExport() const { return m_missingExport; }
  uint32_t SystemError() const { return m_systemError; }

  // One of the resolved exports as a Function (a function pointer type), or null.
  template <typename Function>
  Function Export(std::string_view name) const {
    const auto found = m_exports.find(name);
    return found == m_exports.end() ? nullptr : reinterpret_cast<Function>(found->second);
  }

  // The same, for a pointer that already has the type.
  template <typename Function>
  void Bind(Function& function, std::string_view name) const {
    function = Export<Function>(name);
  }

 private:
  std::optional<platform::Library> m_module;
  std::map<std::string, void*, std::less<>> m_exports;
  const char* m_missingExport = nullptr;
  uint32_t m_systemError = 0;
};

}  // namespace vyr
