/*
 * Builds complete reads and writes on single system calls that may move only part of the data, and
 * whole-file helpers on those. Folder and existence queries go through std::filesystem with an
 * error_code, so a file system error comes out as false or a shorter list, not as an exception.
 */
#include "platform/file.h"

#include <filesystem>

#include "platform/path.h"
#include "platform/system.h"

namespace vyr::platform {
namespace {

namespace fs = std::filesystem;

std::span<const uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

bool File::ReadAt(uint64_t offset, std::span<uint8_t> buffer) const {
  return ReadUpTo(offset, buffer) == buffer.size();
}

size_t File::ReadUpTo(uint64_t offset, std::span<uint8_t> buffer) const {
  // Subtracting avoids the wrap that offset + size could have: for 16 bytes, the last offset
  // accepted is INT64_MAX - 16.
  if (offset > INT64_MAX - buffer.size()) return 0;  // Both systems take signed offsets.
  size_t done = 0;
  while (done < buffer.size()) {
    // If 100 bytes are wanted and 60 arrive, the next call asks for 40 at offset + 60.
    const size_t count = ReadSome(offset + done, buffer.subspan(done));
    if (count == 0) break;
    done += count;
  }
  return done;
}

bool File::Write(std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    const size_t count = WriteSome(bytes);
    if (count == 0) return false;
    bytes = bytes.subspan(count);
  }
  return true;
}

bool File::Write(std::string_view text) { return Write(BytesOf(text)); }

std::optional<std::vector<uint8_t>> ReadWholeFile(std::u16string_view path) {
  const auto file = File::Open(path);
  const auto size = file ? file->Size() : std::nullopt;
  if (!size) return std::nullopt;
  std::vector<uint8_t> bytes(*size);
  // A file that shrank since Size fails here. An empty one gives an empty vector, not nullopt.
  if (!file->ReadAt(0, bytes)) return std::nullopt;
  return bytes;
}

bool WriteWholeFile(std::u16string_view path, std::span<const uint8_t> bytes) {
  auto file = File::Create(path);
  if (!file) return false;
  // A network drive may report a failed write only at the close.
  if (file->Write(bytes) && file->Close()) return true;
  // The File goes before the removal, since a system may refuse to delete an open file.
  file.reset();
  RemoveFile(path);
  return false;
}

bool WriteWholeFile(std::u16string_view path, std::string_view text) {
  return WriteWholeFile(path, BytesOf(text));
}

bool PathExists(std::u16string_view path) {
  std::error_code error;
  return fs::exists(ToNativePath(path), error);
}

bool IsFolder(std::u16string_view path) {
  std::error_code error;
  return fs::is_directory(ToNativePath(path), error);
}

std::u16string FromNarrowPath(const char* path) { return FromAnsiCodePage(path); }

bool CreateFolders(std::u16string_view path) {
  std::error_code error;
  fs::create_directories(ToNativePath(path), error);
  // Asking afterwards counts a folder that already existed as success, for which
  // create_directories returns false.
  return IsFolder(path);
}

std::vector<std::u16string> ListFolder(std::u16string_view folder) {
  std::vector<std::u16string> names;
  std::error_code error;
  for (fs::directory_iterator entry(ToNativePath(folder), error), end; !error && entry != end;
       entry.increment(error)) {
    names.push_back(FromNativePath(entry->path().filename()));
  }
  return names;
}

}  // namespace vyr::platform
