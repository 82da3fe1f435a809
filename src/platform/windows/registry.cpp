/*
 * Wraps the Windows registry: keys are opened or created under a root and in a chosen 32-bit or
 * 64-bit view, then read, written and listed through the resulting object. Open and Create hand
 * over a shared Handle, whose destructor closes the key once the last holder is gone. The system
 * calls pass through Succeeded, which stores their status as the thread's last error, so a caller
 * can ask for the reason after a failure.
 */
#include "platform/registry.h"

#include <windows.h>

#include <cstring>

#include "platform/windows/wide_text.h"

namespace vyr::platform {

struct RegistryKey::Handle {
  ~Handle() {
    if (key) RegCloseKey(key);
  }

  HKEY key = nullptr;
};

namespace {

constexpr DWORD kLongestName = 16383;

HKEY RootKey(RegistryRoot root) {
  return root == RegistryRoot::kLocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
}

// The flag picks the view explicitly, so the result doesn't depend on whether this process is
// 32-bit or 64-bit.
REGSAM ViewFlag(RegistryView view) {
  return view == RegistryView::kBits32 ? KEY_WOW64_32KEY : KEY_WOW64_64KEY;
}

// The registry's calls answer their error instead of leaving it for LastError.
bool Succeeded(LSTATUS status) {
  SetLastError(status);
  return status == ERROR_SUCCESS;
}

// Collects names from RegEnumValueW or RegEnumKeyExW, whose signatures differ only in unused parts.
std::vector<std::u16string> Enumerate(HKEY key, auto enumerator) {
  std::vector<std::u16string> names;
  std::wstring name(kLongestName + 1, L'\0');
  for (DWORD index = 0;; ++index) {
    // The call takes the room including the terminator and answers the length without it, so the
    // length must be set anew for each name.
    DWORD length = name.size();
    if (!Succeeded(
            enumerator(key, index, name.data(), &length, nullptr, nullptr, nullptr, nullptr))) {
      // The end of the list is reported as an error too, so any failure ends the loop and hands
      // back the names found so far.
      return names;
    }
    names.push_back(FromWide({name.data(), length}));
  }
}

}  // namespace

std::optional<RegistryKey> RegistryKey::Open(RegistryRoot root, std::u16string_view path,
                                             RegistryView view) {
  // The holder exists before the call, so a key that is opened has an owner at once; a null key
  // isn't closed.
  auto handle = std::make_shared<Handle>();
  if (!Succeeded(RegOpenKeyExW(RootKey(root), ToWide(path).c_str(), 0, KEY_READ | ViewFlag(view),
                               &handle->key))) {
    return std::nullopt;
  }
  return RegistryKey(handle);
}

std::optional<RegistryKey> RegistryKey::Create(RegistryRoot root, std::u16string_view path,
                                               RegistryView view) {
  auto handle = std::make_shared<Handle>();
  if (!Succeeded(RegCreateKeyExW(RootKey(root), ToWide(path).c_str(), 0, nullptr, 0,
                                 KEY_READ | KEY_WRITE | ViewFlag(view), nullptr, &handle->key,
                                 nullptr))) {
    return std::nullopt;
  }
  return RegistryKey(handle);
}

std::optional<RegistryValue> RegistryKey::Read(std::u16string_view name) const {
  const std::wstring wideName = ToWide(name);
  DWORD type = REG_NONE;
  DWORD size = 0;
  const auto query = [&](void* data) {
    return Succeeded(RegQueryValueExW(m_handle->key, wideName.c_str(), nullptr, &type,
                                      static_cast<BYTE*>(data), &size));
  };
  // The first query, given no buffer, only fetches the type and the size in bytes.
  if (!query(nullptr)) return std::nullopt;
  // The extra unit makes room for an odd byte count: 5 bytes give 5 / 2 + 1 = 3 units, which hold
  // 6.
  std::u16string data(size / sizeof(char16_t) + 1, u'\0');
  if (!query(data.data())) return std::nullopt;

  // Stored text may or may not include its terminator. Going through c_str() ends it at the first
  // null, so "AB" with a terminator, 6 bytes, still gives 2 units.
  if (type == REG_SZ) return std::u16string(data.substr(0, size / sizeof(char16_t)).c_str());
  uint32_t number = 0;
  // A value of another type or length gives an empty-constructed RegistryValue, while nullopt is
  // kept for a failed query.
  if (type != REG_DWORD || size != sizeof number) return RegistryValue();
  std::memcpy(&number, data.data(), sizeof number);
  return number;
}

bool RegistryKey::Write(std::u16string_view name, const RegistryValue& value) {
  const auto store = [&](DWORD type, const void* data, size_t size) {
    return Succeeded(RegSetValueExW(m_handle->key, ToWide(name).c_str(), 0, type,
                                    static_cast<const BYTE*>(data), size));
  };
  if (const auto* number = std::get_if<uint32_t>(&value)) {
    return store(REG_DWORD, number, sizeof *number);
  }
  const auto* text = std::get_if<std::u16string>(&value);
  return text && store(REG_SZ, text->c_str(), text->size() * sizeof(char16_t));
}

bool RegistryKey::Erase(std::u16string_view name) {
  return Succeeded(RegDeleteValueW(m_handle->key, ToWide(name).c_str()));
}

std::vector<std::u16string> RegistryKey::ValueNames() const {
  return Enumerate(m_handle->key, RegEnumValueW);
}

std::vector<std::u16string> RegistryKey::SubKeyNames() const {
  return Enumerate(m_handle->key, RegEnumKeyExW);
}

}  // namespace vyr::platform
