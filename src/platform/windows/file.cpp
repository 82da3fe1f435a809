#include "platform/file.h"

#include <windows.h>

#include <algorithm>

#include "platform/path.h"
#include "platform/system.h"
#include "platform/text.h"
#include "platform/windows/wide_text.h"

namespace vyr::platform {
namespace {

HANDLE AsHandle(File::Handle handle) { return reinterpret_cast<HANDLE>(handle); }

DWORD OneTransfer(size_t size) {
  constexpr size_t kLargestTransfer = size_t{1} << 30;
  return static_cast<DWORD>(std::min(size, kLargestTransfer));
}

std::optional<File> OpenRegularFile(std::u16string_view path, DWORD access, DWORD sharing,
                                    DWORD disposition) {
  const HANDLE handle = CreateFileW(ToWide(path).c_str(), access, sharing, nullptr, disposition,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  File file(reinterpret_cast<File::Handle>(handle));
  if (GetFileType(handle) == FILE_TYPE_DISK) return file;
  SetLastError(ERROR_BAD_FILE_TYPE);
  return std::nullopt;
}

// For the calls that answer the size they need when the buffer is too small, else the length.
std::optional<std::u16string> QueryPath(auto query) {
  std::wstring path(query(nullptr, 0) + 1, L'\0');
  const DWORD length = query(path.data(), path.size());
  if (length == 0 || length >= path.size()) return std::nullopt;
  return FromWide(path.c_str());
}

// "C:", or nothing.
std::u16string_view DriveOf(std::u16string_view path) {
  return path.substr(0, path.size() >= 2 && path[1] == u':' ? 2 : 0);
}

}  // namespace

std::filesystem::path ToNativePath(std::u16string_view path) { return ToWide(path); }

std::u16string FromNativePath(const std::filesystem::path& path) { return FromWide(path.native()); }

std::optional<File> File::Open(std::u16string_view path, Access access, Sharing sharing) {
  const DWORD rights = access == Access::kRead    ? GENERIC_READ
                       : access == Access::kWrite ? GENERIC_WRITE
                                                  : 0;
  const DWORD shared = FILE_SHARE_READ | (sharing == Sharing::kReadAndWrite ? FILE_SHARE_WRITE : 0);
  return OpenRegularFile(path, rights, shared, OPEN_EXISTING);
}

std::optional<File> File::Create(std::u16string_view path) {
  return OpenRegularFile(path, GENERIC_WRITE, 0, CREATE_ALWAYS);
}

std::optional<File> File::OpenLocked(std::u16string_view path, Lock lock) {
  auto file = OpenRegularFile(path, GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_ALWAYS);
  const DWORD flags =
      lock == Lock::kShared ? 0 : LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY;
  OVERLAPPED firstByte = {};
  if (!file || !LockFileEx(AsHandle(file->m_handle), flags, 0, 1, 0, &firstByte))
    return std::nullopt;
  return file;
}

File::~File() {
  if (m_handle != kNoHandle) CloseHandle(AsHandle(m_handle));
}

bool File::Close() { return CloseHandle(AsHandle(Release())); }

std::optional<bool> File::SharesDriveWith(std::u16string_view path) const {
  constexpr std::u16string_view kLongPathPrefix = uR"(\\?\)";
  auto finalPath = QueryPath([&](wchar_t* buffer, DWORD size) {
    return GetFinalPathNameByHandleW(AsHandle(m_handle), buffer, size, VOLUME_NAME_DOS);
  });
  if (!finalPath) return std::nullopt;
  if (finalPath->starts_with(kLongPathPrefix)) finalPath->erase(0, kLongPathPrefix.size());
  return !DriveOf(path).empty() && EqualsIgnoringCase(DriveOf(*finalPath), DriveOf(path));
}

std::optional<uint64_t> File::Size() const {
  LARGE_INTEGER size;
  if (!GetFileSizeEx(AsHandle(m_handle), &size)) return std::nullopt;
  return size.QuadPart;
}

size_t File::ReadSome(uint64_t offset, std::span<uint8_t> buffer) const {
  OVERLAPPED position = {};
  position.Offset = static_cast<DWORD>(offset);
  position.OffsetHigh = static_cast<DWORD>(offset >> 32);
  DWORD count = 0;
  return ReadFile(AsHandle(m_handle), buffer.data(), OneTransfer(buffer.size()), &count, &position)
             ? count
             : 0;
}

size_t File::WriteSome(std::span<const uint8_t> bytes) {
  DWORD count = 0;
  return WriteFile(AsHandle(m_handle), bytes.data(), OneTransfer(bytes.size()), &count, nullptr)
             ? count
             : 0;
}

bool RemoveFile(std::u16string_view path) { return DeleteFileW(ToWide(path).c_str()); }

bool CopyFileTo(std::u16string_view from, std::u16string_view to) {
  return CopyFileW(ToWide(from).c_str(), ToWide(to).c_str(), FALSE);
}

bool MoveFileTo(std::u16string_view from, std::u16string_view to) {
  return MoveFileExW(ToWide(from).c_str(), ToWide(to).c_str(), MOVEFILE_REPLACE_EXISTING);
}

std::optional<std::string> ToNarrowPath(std::u16string_view path) {
  if (auto narrow = ToCodePage(path, CodePage::kAnsi)) return narrow;
  // The 8.3 name, where the drive keeps them, spells a user's folder in any script.
  const auto shortPath = QueryPath([&](wchar_t* buffer, DWORD size) {
    return GetShortPathNameW(ToWide(path).c_str(), buffer, size);
  });
  return shortPath ? ToCodePage(*shortPath, CodePage::kAnsi) : std::nullopt;
}

std::optional<std::u16string> TempFolder() {
  wchar_t path[MAX_PATH + 1];
  const DWORD length = GetTempPathW(std::size(path), path);
  if (length == 0 || length > MAX_PATH) return std::nullopt;
  return FromWide(path);
}

std::optional<std::u16string> CreateUniqueFile(std::u16string_view folder,
                                               std::u16string_view prefix) {
  wchar_t path[MAX_PATH];
  if (!GetTempFileNameW(ToWide(folder).c_str(), ToWide(prefix).c_str(), 0, path)) {
    return std::nullopt;
  }
  return FromWide(path);
}

}  // namespace vyr::platform
