#include "platform/file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/path.h"
#include "platform/text.h"

namespace vyr::platform {
namespace {

std::optional<File> OpenRegularFile(std::u16string_view path, int flags) {
  // O_NONBLOCK, because opening a pipe would wait for its other end.
  const int descriptor = open(ToUtf8(path).c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
  if (descriptor < 0) return std::nullopt;
  File file(descriptor);
  struct stat status;
  if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) return file;
  errno = EINVAL;
  return std::nullopt;
}

size_t CountOrZero(ssize_t result) { return result < 0 ? 0 : static_cast<size_t>(result); }

}  // namespace

std::filesystem::path ToNativePath(std::u16string_view path) { return ToUtf8(path); }

std::u16string FromNativePath(const std::filesystem::path& path) { return ToUtf16(path.native()); }

std::optional<File> File::Open(std::u16string_view path, Access access, Sharing) {
  if (access == Access::kNone) return OpenRegularFile(path, O_PATH);
  return OpenRegularFile(path, access == Access::kRead ? O_RDONLY : O_WRONLY);
}

std::optional<File> File::Create(std::u16string_view path) {
  return OpenRegularFile(path, O_WRONLY | O_CREAT | O_TRUNC);
}

std::optional<File> File::OpenLocked(std::u16string_view path, Lock lock) {
  auto file = OpenRegularFile(path, O_RDWR | O_CREAT);
  const int operation = lock == Lock::kShared ? LOCK_SH : LOCK_EX | LOCK_NB;
  if (!file || TEMP_FAILURE_RETRY(flock(file->m_handle, operation)) != 0) return std::nullopt;
  return file;
}

File::~File() {
  if (m_handle != kNoHandle) close(m_handle);
}

bool File::Close() { return close(Release()) == 0; }

std::optional<bool> File::SharesDriveWith(std::u16string_view path) const {
  struct stat file, folder;
  if (fstat(m_handle, &file) != 0) return std::nullopt;
  return stat(ToUtf8(JoinPath(ParentFolder(path), u".")).c_str(), &folder) == 0 &&
         folder.st_dev == file.st_dev;
}

std::optional<uint64_t> File::Size() const {
  struct stat status;
  if (fstat(m_handle, &status) != 0) return std::nullopt;
  return status.st_size;
}

size_t File::ReadSome(uint64_t offset, std::span<uint8_t> buffer) const {
  return CountOrZero(TEMP_FAILURE_RETRY(pread(m_handle, buffer.data(), buffer.size(), offset)));
}

size_t File::WriteSome(std::span<const uint8_t> bytes) {
  return CountOrZero(TEMP_FAILURE_RETRY(write(m_handle, bytes.data(), bytes.size())));
}

bool RemoveFile(std::u16string_view path) { return unlink(ToUtf8(path).c_str()) == 0; }

bool CopyFileTo(std::u16string_view from, std::u16string_view to) {
  std::error_code error;
  std::filesystem::copy_file(ToNativePath(from), ToNativePath(to),
                             std::filesystem::copy_options::overwrite_existing, error);
  errno = error.value();
  return !error;
}

bool MoveFileTo(std::u16string_view from, std::u16string_view to) {
  return std::rename(ToUtf8(from).c_str(), ToUtf8(to).c_str()) == 0;
}

std::optional<std::string> ToNarrowPath(std::u16string_view path) { return ToUtf8(path); }

std::optional<std::u16string> TempFolder() {
  const char* shared = std::getenv("TMPDIR");
  const std::string folder =
      std::string(shared && *shared ? shared : "/tmp") + "/vyr-" + std::to_string(geteuid());
  mkdir(folder.c_str(), S_IRWXU);

  // Another user may have put something of that name there first.
  struct stat status;
  if (lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) ||
      status.st_uid != geteuid() || (status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    return std::nullopt;
  }
  return ToUtf16(folder);
}

std::optional<std::u16string> CreateUniqueFile(std::u16string_view folder,
                                               std::u16string_view prefix) {
  const std::string suffix = ".tmp";
  std::string path = ToUtf8(JoinPath(folder, prefix)) + "XXXXXX" + suffix;
  const int descriptor = mkostemps(path.data(), suffix.size(), O_CLOEXEC);
  if (descriptor < 0) return std::nullopt;
  close(descriptor);
  return ToUtf16(path);
}

}  // namespace vyr::platform
