#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vyr::test {

// Sets a variable for this process, the libraries it loads and the programs it starts.
void SetEnvironment(std::string_view name, std::u16string_view value);

// Waits a moment before the process ends. Threads that have just been joined may still be ending
// inside the system, and Wine's end of a process can fault on such a thread.
void LetEndedThreadsGo();

// A fresh, empty folder that is removed with everything in it.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  const std::u16string& Path() const { return m_path; }
  std::u16string PathOf(std::u16string_view name) const;

  // Writes a file into the folder and answers its path; throws when that fails.
  std::u16string Write(std::u16string_view name, std::span<const uint8_t> bytes) const;
  std::u16string Write(std::u16string_view name, std::string_view text) const;

 private:
  std::u16string m_path;
};

// An empty temporary folder for the process, for as long as this object lives.
class ScopedTempFolder {
 public:
  ScopedTempFolder();
  ~ScopedTempFolder();

  // Moves on to an empty folder named as awkwardly as a user can be: with a blank, and outside the
  // system's code page.
  void MakeAwkward() const;

  // Points the process at a place where nobody, not even an administrator, can make a file.
  void MakeUnusable() const;

 private:
  std::u16string m_before;
  ScratchFolder m_folder;
};

// Gives the process a temporary folder of its own and, on POSIX, an empty registry.
// Every test program, replay and benchmark runs inside one.
class Sandbox {
 public:
  Sandbox();

 private:
  ScratchFolder m_folder;
};

}  // namespace vyr::test
