#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry.h"

namespace vyr::platform {

// The POSIX registry: a UTF-8 text file that can be edited by hand.
//
//   [HKEY_CURRENT_USER\SOFTWARE\Orvel_Inc_LX\Vyr VR Plugin]
//   GpuAcceleration=dword:1
//   lang=text:en
struct RegistryFile {
  struct Entry {
    std::u16string name;
    std::string stored;  // "dword:...", "text:..." or a type that we only keep.
  };
  struct Key {
    std::u16string path;
    std::vector<Entry> entries;
  };

  // A missing file is an empty registry.
  static RegistryFile Load();

  // Loads, edits and replaces the file, with other writers locked out.
  static bool Update(const std::function<void(RegistryFile&)>& edit);

  static RegistryValue Decode(std::string_view stored);
  // None for a value that a line cannot hold.
  static std::optional<std::string> Encode(const RegistryValue& value);

  // Adds the key when it is missing.
  std::vector<Entry>& EntriesOf(std::u16string_view path);

  std::vector<Key> keys;
};

}  // namespace vyr::platform
