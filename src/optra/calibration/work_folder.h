// The temporary files through which the calibration library is talked to.
#pragma once

#include <optional>
#include <string>

#include "platform/file.h"

namespace vyr {

// The folder "Kro" in the user's temporary folder, made when missing; the temporary folder itself
// when that fails.
std::optional<std::u16string> GetTempWorkFolder();

// Makes an empty file with a fresh name in the work folder and answers its path.
std::optional<std::u16string> MakeTempFileName();

// Every process of the user shares the work folder. While the answer is kept, none of them takes
// the files there for stale; work goes on without that protection when there is no answer.
[[nodiscard]] std::optional<platform::File> HoldWorkFolder();

// Deletes what MakeTempFileName made in any process, unless one of them holds the work folder.
void RemoveStaleTempFiles();

// A file made by MakeTempFileName that is deleted with this object.
class TempFile {
 public:
  TempFile() : m_path(MakeTempFileName()) {}
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  ~TempFile();

  // Whether the file could be made.
  explicit operator bool() const { return m_path.has_value(); }
  const std::u16string& Path() const { return *m_path; }

 private:
  std::optional<std::u16string> m_path;
};

}  // namespace vyr
