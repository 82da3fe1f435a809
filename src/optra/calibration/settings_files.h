#pragma once

#include <array>
#include <mutex>
#include <optional>
#include <string>

#include "clipinfo/clip_kinds.h"
#include "optra/calibration/settings_documents.h"

namespace vyr {

// The settings documents as temporary files. They are left behind for the next start-up to delete.
// Safe to use from several threads.
class SettingsFiles {
 public:
  // Writes every document under a fresh name; stops at the first failure.
  bool WriteAll();

  // The file of the document for this camera and lens. One that has disappeared, as when another
  // process started up, is written again under a new name; none when that fails.
  std::optional<std::u16string> PathFor(CameraModelId model, LensType lensType);

 private:
  bool Write(AlignraSettings settings);
  std::optional<std::u16string> ExistingPath(AlignraSettings settings);

  std::mutex m_mutex;
  std::array<std::u16string, kAlignraSettingsCount> m_paths;
};

}  // namespace vyr
