#include "platform/posix/registry_file.h"

#include <fcntl.h>
#include <sys/file.h>

#include <charconv>
#include <cstdlib>
#include <fstream>

#include "platform/file.h"
#include "platform/path.h"
#include "platform/text.h"

namespace vyr::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDwordTag = "dword:";
constexpr std::string_view kTextTag = "text:";

// Empty for a user without a home.
fs::path RegistryPath() {
  const fs::path below = "vyr-vr-plugin/registry";
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config) return config / below;
  if (const char* home = std::getenv("HOME"); home && *home) return home / (".config" / below);
  return {};
}

std::string TextOf(const RegistryFile& registry) {
  std::string text;
  for (const auto& key : registry.keys) {
    text += '[' + ToUtf8(key.path) + "]\n";
    for (const auto& entry : key.entries) text += ToUtf8(entry.name) + '=' + entry.stored + '\n';
  }
  return text;
}

}  // namespace

RegistryFile RegistryFile::Load() {
  RegistryFile registry;
  std::vector<Entry>* entries = nullptr;
  std::ifstream file(RegistryPath());
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with('[') && line.ends_with(']')) {
      entries = &registry.EntriesOf(ToUtf16(line.substr(1, line.size() - 2)));
    } else if (const size_t equals = line.find('='); entries && equals != line.npos) {
      entries->push_back({ToUtf16(line.substr(0, equals)), line.substr(equals + 1)});
    }
  }
  return registry;
}

bool RegistryFile::Update(const std::function<void(RegistryFile&)>& edit) {
  const fs::path path = RegistryPath();
  if (!CreateFolders(FromNativePath(path.parent_path()))) return false;
  const int folder = open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const File unlocker(folder);
  if (flock(folder, LOCK_EX) != 0) return false;

  RegistryFile registry = Load();
  edit(registry);

  // Readers take no lock: they see the old file or the new one.
  const fs::path draft = path.native() + ".new";
  return WriteWholeFile(FromNativePath(draft), TextOf(registry)) &&
         std::rename(draft.c_str(), path.c_str()) == 0;
}

RegistryValue RegistryFile::Decode(std::string_view stored) {
  if (stored.starts_with(kTextTag)) return ToUtf16(stored.substr(kTextTag.size()));
  if (stored.starts_with(kDwordTag)) {
    uint32_t number = 0;
    const auto [end, error] =
        std::from_chars(stored.begin() + kDwordTag.size(), stored.end(), number);
    if (error == std::errc() && end == stored.end()) return number;
  }
  return std::monostate();
}

std::optional<std::string> RegistryFile::Encode(const RegistryValue& value) {
  if (const auto* number = std::get_if<uint32_t>(&value)) {
    return std::string(kDwordTag) + std::to_string(*number);
  }
  const auto* text = std::get_if<std::u16string>(&value);
  if (!text || text->find(u'\n') != text->npos) return std::nullopt;
  return std::string(kTextTag) + ToUtf8(text->c_str());
}

std::vector<RegistryFile::Entry>& RegistryFile::EntriesOf(std::u16string_view path) {
  for (Key& key : keys) {
    if (EqualsIgnoringCase(key.path, path)) return key.entries;
  }
  keys.push_back({.path = std::u16string(path), .entries = {}});
  return keys.back().entries;
}

}  // namespace vyr::platform
