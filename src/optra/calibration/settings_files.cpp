/*
 * Keeps the settings documents on disk as temporary files and hands out their paths. WriteAll
 * makes a file for each document; PathFor picks the document for a camera and lens and checks that
 * its file still opens, writing it anew when it does not. Both take the mutex, and the private
 * helpers rely on their caller holding it.
 */
#include "optra/calibration/settings_files.h"

#include "clipinfo/product_tables.h"
#include "foundation/debug_print.h"
#include "optra/calibration/work_folder.h"
#include "platform/file.h"
#include "platform/system.h"

namespace vyr {

bool SettingsFiles::WriteAll() {
  const std::lock_guard lock(m_mutex);
  return Write(AlignraSettings::kGeneral) && Write(AlignraSettings::kScreenLens) &&
         Write(AlignraSettings::kScreenLensSpecial);
}

std::optional<std::u16string> SettingsFiles::PathFor(CameraModelId model, LensType lensType) {
  const std::lock_guard lock(m_mutex);
  if (lensType != LensType::kDualScreen) return ExistingPath(AlignraSettings::kGeneral);
  const auto ordinary = ExistingPath(AlignraSettings::kScreenLens);
  const auto special = ExistingPath(AlignraSettings::kScreenLensSpecial);
  return model == ScreenTuningModelId ? special : ordinary;
}

bool SettingsFiles::Write(AlignraSettings settings) {
  const auto path = MakeTempFileName();
  if (!path || !platform::WriteWholeFile(*path, GetSettingsDocument(settings))) return false;
  // Recorded only once the whole document is written, so a failed write leaves the earlier path in
  // place.
  m_paths[static_cast<size_t>(settings)] = *path;
  return true;
}

std::optional<std::u16string> SettingsFiles::ExistingPath(AlignraSettings settings) {
  const std::u16string& path = m_paths[static_cast<size_t>(settings)];
  if (!platform::File::Open(path)) {
    DebugPrint("CreateFileA Error : err=%u\n", platform::LastError());
    if (!Write(settings)) return std::nullopt;
  }
  return path;
}

}  // namespace vyr
