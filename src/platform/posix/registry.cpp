#include "platform/registry.h"

#include <algorithm>
#include <cerrno>

#include "platform/posix/registry_file.h"
#include "platform/text.h"

namespace vyr::platform {

struct RegistryKey::Handle {
  std::u16string path;
};

namespace {

// As on Windows, only the machine's keys differ between the two views.
std::u16string FullPath(RegistryRoot root, std::u16string_view path, RegistryView view) {
  std::u16string full = u"HKEY_CURRENT_USER\\";
  if (root == RegistryRoot::kLocalMachine) {
    full = view == RegistryView::kBits32 ? u"HKEY_LOCAL_MACHINE_32\\" : u"HKEY_LOCAL_MACHINE\\";
  }
  return full += path;
}

bool IsBelow(std::u16string_view path, std::u16string_view parent) {
  return path.size() > parent.size() && path[parent.size()] == u'\\' &&
         EqualsIgnoringCase(path.substr(0, parent.size()), parent);
}

auto IsNamed(std::u16string_view name) {
  return [name](const RegistryFile::Entry& entry) { return EqualsIgnoringCase(entry.name, name); };
}

}  // namespace

std::optional<RegistryKey> RegistryKey::Open(RegistryRoot root, std::u16string_view path,
                                             RegistryView view) {
  const std::u16string full = FullPath(root, path, view);
  for (const auto& key : RegistryFile::Load().keys) {
    if (EqualsIgnoringCase(key.path, full) || IsBelow(key.path, full)) {
      return RegistryKey(std::make_shared<Handle>(Handle{full}));
    }
  }
  return std::nullopt;
}

std::optional<RegistryKey> RegistryKey::Create(RegistryRoot root, std::u16string_view path,
                                               RegistryView view) {
  const std::u16string full = FullPath(root, path, view);
  if (!RegistryFile::Update([&](RegistryFile& file) { file.EntriesOf(full); })) return std::nullopt;
  return RegistryKey(std::make_shared<Handle>(Handle{full}));
}

std::optional<RegistryValue> RegistryKey::Read(std::u16string_view name) const {
  RegistryFile file = RegistryFile::Load();
  const auto& entries = file.EntriesOf(m_handle->path);
  const auto entry = std::ranges::find_if(entries, IsNamed(name));
  if (entry != entries.end()) return RegistryFile::Decode(entry->stored);
  errno = ENOENT;
  return std::nullopt;
}

bool RegistryKey::Write(std::u16string_view name, const RegistryValue& value) {
  const auto stored = RegistryFile::Encode(value);
  return stored && RegistryFile::Update([&](RegistryFile& file) {
           auto& entries = file.EntriesOf(m_handle->path);
           std::erase_if(entries, IsNamed(name));
           entries.push_back({std::u16string(name), *stored});
         });
}

bool RegistryKey::Erase(std::u16string_view name) {
  size_t erased = 0;
  const auto erase = [&](RegistryFile& file) {
    erased = std::erase_if(file.EntriesOf(m_handle->path), IsNamed(name));
  };
  return RegistryFile::Update(erase) && erased > 0;
}

std::vector<std::u16string> RegistryKey::ValueNames() const {
  RegistryFile file = RegistryFile::Load();
  std::vector<std::u16string> names;
  for (const auto& entry : file.EntriesOf(m_handle->path)) names.push_back(entry.name);
  return names;
}

std::vector<std::u16string> RegistryKey::SubKeyNames() const {
  std::vector<std::u16string> names;
  for (const auto& key : RegistryFile::Load().keys) {
    if (!IsBelow(key.path, m_handle->path)) continue;
    const std::u16string below = key.path.substr(m_handle->path.size() + 1);
    const std::u16string name = below.substr(0, below.find(u'\\'));
    if (std::ranges::count(names, name) == 0) names.push_back(name);
  }
  return names;
}

}  // namespace vyr::platform
