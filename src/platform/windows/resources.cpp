/*
 * Reads two kinds of resources: the fixed part of a file's version information, copied out as raw
 * bytes, and a string from a loaded library. Version failures name the step that failed and carry
 * the system's error.
 */
#include "platform/resources.h"

#include <windows.h>

#include "platform/windows/wide_text.h"

namespace vyr::platform {

VersionResource ReadVersionResource(std::u16string_view path) {
  using enum VersionResource::Failure;
  const std::wstring widePath = ToWide(path);
  DWORD unused = 0;
  std::vector<uint8_t> resource(
      GetFileVersionInfoSizeExW(FILE_VER_GET_NEUTRAL, widePath.c_str(), &unused));
  // A failed size query answers 0, which makes the buffer empty.
  if (resource.empty()) return {.failure = kNoResource, .systemError = GetLastError()};
  if (!GetFileVersionInfoExW(FILE_VER_GET_NEUTRAL, widePath.c_str(), 0, resource.size(),
                             resource.data())) {
    return {.failure = kUnreadable, .systemError = GetLastError()};
  }

  void* found = nullptr;
  UINT size = 0;
  // The backslash asks for the root block. The answer points into `resource`, so the bytes are
  // copied before that buffer goes away.
  if (!VerQueryValueW(resource.data(), L"\\", &found, &size)) return {};
  const auto* fixedPart = static_cast<const uint8_t*>(found);
  return {.fixedPart = {fixedPart, fixedPart + size}};
}

std::optional<std::u16string> ReadStringResource(const Library& library, uint32_t id) {
  // Given no room, the call points at the text inside the library.
  const wchar_t* text = nullptr;
  const int length = LoadStringW(static_cast<HINSTANCE>(library.Handle()), id,
                                 reinterpret_cast<wchar_t*>(&text), 0);
  // The text in the library isn't null-terminated, so this length is its only bound.
  if (length < 1) return std::nullopt;
  return FromWide({text, static_cast<size_t>(length)});
}

}  // namespace vyr::platform
