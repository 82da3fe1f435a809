/*
 * Gives tests folders that clean up after themselves and points the process's temporary folder at
 * them. ScratchFolder does the work on disk. ScopedTempFolder and Sandbox each own one and
 * redirect the environment to it, but only ScopedTempFolder puts the earlier value back. The
 * environment belongs to the whole process, so these objects must be nested and not overlap.
 */
#include "tests/support/environment.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "platform/file.h"
#include "platform/path.h"
#include "platform/text.h"

namespace vyr::test {
namespace {

void SetTempFolder(std::u16string_view path) {
  // POSIX systems look at TMPDIR and Windows at TMP, so both are set alike.
  for (const char* name : {"TMPDIR", "TMP"}) SetEnvironment(name, path);
}

}  // namespace

void LetEndedThreadsGo() { std::this_thread::sleep_for(std::chrono::milliseconds(50)); }

ScratchFolder::ScratchFolder() {
  // The unique file holds the name for the folder beside it.
  const auto claim = platform::CreateUniqueFile(platform::TempFolder().value(), u"vyr");
  m_path = claim.value() + u".d";
  if (!platform::CreateFolders(m_path)) throw std::runtime_error("Cannot make a scratch folder");
}

ScratchFolder::~ScratchFolder() {
  std::error_code error;
  // The error code keeps the destructor from throwing. Removing the extension leads from "name.d"
  // back to the unique file "name", which goes last so that no other folder can claim the name in
  // between.
  auto path = platform::ToNativePath(m_path);
  std::filesystem::remove_all(path, error);
  // A folder that is still in use keeps its name.
  if (!error) std::filesystem::remove(path.replace_extension(), error);
}

std::u16string ScratchFolder::PathOf(std::u16string_view name) const {
  return platform::JoinPath(m_path, name);
}

std::u16string ScratchFolder::Write(std::u16string_view name,
                                    std::span<const uint8_t> bytes) const {
  std::u16string path = PathOf(name);
  if (!platform::WriteWholeFile(path, bytes)) {
    throw std::runtime_error("Cannot write " + platform::ToUtf8(path));
  }
  return path;
}

std::u16string ScratchFolder::Write(std::u16string_view name, std::string_view text) const {
  return Write(name, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// The members are made before the body runs, so the old value is saved and the new folder is
// created in the old temporary folder.
ScopedTempFolder::ScopedTempFolder() : m_before(platform::ToUtf16(std::getenv("TMP"))) {
  SetTempFolder(m_folder.Path());
}

// The body runs before m_folder is destroyed, so the variables are turned away from the folder
// before it is deleted.
ScopedTempFolder::~ScopedTempFolder() { SetTempFolder(m_before); }

void ScopedTempFolder::MakeAwkward() const {
  const std::u16string path = m_folder.PathOf(u"山田 太郎");
  platform::CreateFolders(path);
  SetTempFolder(path);
}

// The path names an ordinary file, and nothing can be created below a file, whatever the user's
// rights.
void ScopedTempFolder::MakeUnusable() const { SetTempFolder(m_folder.Write(u"not-a-folder", "")); }

Sandbox::Sandbox() {
  SetTempFolder(m_folder.Path());
  SetEnvironment("XDG_CONFIG_HOME", m_folder.Path());
}

}  // namespace vyr::test
