#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// After a failure, LastError (platform/system.h) gives the system's reason.
namespace vyr::platform {

// An open regular file. Folders, pipes and devices do not open.
class File {
 public:
  using Handle = intptr_t;  // The system's own: a HANDLE or a descriptor.
  static constexpr Handle kNoHandle = -1;

  enum class Access { kNone, kRead, kWrite };
  // What others may do meanwhile, on a system that enforces it.
  enum class Sharing { kRead, kReadAndWrite };

  // Opens a file that exists; its contents stay.
  static std::optional<File> Open(std::u16string_view path, Access access = Access::kRead,
                                  Sharing sharing = Sharing::kReadAndWrite);
  // Makes a file, or empties the one that is there, for writing.
  static std::optional<File> Create(std::u16string_view path);

  enum class Lock {
    kShared,           // Waits for an exclusive holder.
    kExclusiveIfFree,  // Fails while there is any other holder.
  };
  // Opens a file that only serves as a lock between processes, making it when it is missing. The
  // lock is held until the file is closed, at the latest when the process ends.
  static std::optional<File> OpenLocked(std::u16string_view path, Lock lock);

  explicit File(Handle handle) : m_handle(handle) {}
  File(File&& other) noexcept : m_handle(other.Release()) {}
  File& operator=(File&& other) noexcept {
    std::swap(m_handle, other.m_handle);
    return *this;
  }
  ~File();

  // Hands the handle to the caller, who closes it by making a File of it again.
  Handle Release() { return std::exchange(m_handle, kNoHandle); }

  // Closes the file now, for a caller that wants to know whether that failed.
  bool Close();

  std::optional<uint64_t> Size() const;

  // Whether `path`, which need not exist, lies on the drive that this file really is on; none when
  // the system does not say where the file is.
  std::optional<bool> SharesDriveWith(std::u16string_view path) const;

  // Fills the whole buffer or answers false. Several threads may read at once.
  bool ReadAt(uint64_t offset, std::span<uint8_t> buffer) const;
  // Answers how many bytes it read: fewer than asked for at the file's end or after an error.
  size_t ReadUpTo(uint64_t offset, std::span<uint8_t> buffer) const;

  // Writes all of it after what was written before, or answers false.
  bool Write(std::span<const uint8_t> bytes);
  bool Write(std::string_view text);

 private:
  // One system call each, moving as much as it will; 0 is the end or an error.
  size_t ReadSome(uint64_t offset, std::span<uint8_t> buffer) const;
  size_t WriteSome(std::span<const uint8_t> bytes);

  Handle m_handle;
};

std::optional<std::vector<uint8_t>> ReadWholeFile(std::u16string_view path);

// A failed write leaves no file behind.
bool WriteWholeFile(std::u16string_view path, std::span<const uint8_t> bytes);
bool WriteWholeFile(std::u16string_view path, std::string_view text);

bool PathExists(std::u16string_view path);
bool IsFolder(std::u16string_view path);
bool RemoveFile(std::u16string_view path);

// Both replace a file at `to`. A move stays within one drive.
bool CopyFileTo(std::u16string_view from, std::u16string_view to);
bool MoveFileTo(std::u16string_view from, std::u16string_view to);

// An existing file's path as fopen takes it; none when the system's code page cannot spell it.
std::optional<std::string> ToNarrowPath(std::u16string_view path);
std::u16string FromNarrowPath(const char* path);

// Makes the folder and its missing parents; true when it is there afterwards.
bool CreateFolders(std::u16string_view path);

// The names in a folder; none when it cannot be read.
std::vector<std::u16string> ListFolder(std::u16string_view folder);

// The user's temporary folder. On POSIX it is a folder under $TMPDIR that only the user can enter.
std::optional<std::u16string> TempFolder();

// Makes an empty file with a fresh name "<prefix>....tmp" and answers its path.
// The prefix has three letters.
std::optional<std::u16string> CreateUniqueFile(std::u16string_view folder,
                                               std::u16string_view prefix);

}  // namespace vyr::platform
