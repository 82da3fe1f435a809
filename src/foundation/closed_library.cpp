#include "foundation/closed_library.h"

#include "platform/system.h"

namespace vyr {

ClosedLibraryRecord::ClosedLibraryRecord(std::u16string_view path,
                                         std::span<const char* const> exportNames)
    : m_module(platform::Library::Load(path)) {
  if (!m_module) {
    m_systemError = platform::LastError();
    return;
  }
  for (const char* name : exportNames) {
    void* address = m_module->FindAddress(name);
    if (!address) {
      m_systemError = platform::LastError();
      m_missingExport = name;
      return;
    }
    m_exports.emplace(name, address);
  }
}

}  // namespace vyr
