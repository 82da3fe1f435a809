/*
 * Names, shares and clears the folder of temporary files. Names are made in it with a common
 * prefix, and a lock file in the same folder tells whether it is in use: HoldWorkFolder takes that
 * lock shared, and RemoveStaleTempFiles deletes only while it has the lock exclusively.
 */
#include "optra/calibration/work_folder.h"

#include <new>

#include "foundation/debug_print.h"
#include "platform/path.h"
#include "platform/system.h"
#include "platform/text.h"

namespace vyr {
namespace {

constexpr std::u16string_view kFolderName = u"Kro";
constexpr std::u16string_view kFilePrefix = u"Zql";
constexpr std::u16string_view kLockName = u"Kro.lock";

std::optional<platform::File> LockFolder(std::u16string_view folder, platform::File::Lock lock) {
  return platform::File::OpenLocked(platform::JoinPath(folder, kLockName), lock);
}

}  // namespace

std::optional<std::u16string> GetTempWorkFolder() {
  const auto tempFolder = platform::TempFolder();
  if (!tempFolder) return std::nullopt;
  const std::u16string workFolder = platform::JoinPath(*tempFolder, kFolderName);
  if (platform::IsFolder(*tempFolder) && platform::CreateFolders(workFolder)) return workFolder;
  // The temporary folder, without a separator at its end.
  return platform::ParentFolder(workFolder);
}

std::optional<std::u16string> MakeTempFileName() {
  const auto folder = GetTempWorkFolder();
  return folder ? platform::CreateUniqueFile(*folder, kFilePrefix) : std::nullopt;
}

std::optional<platform::File> HoldWorkFolder() {
  const auto folder = GetTempWorkFolder();
  return folder ? LockFolder(*folder, platform::File::Lock::kShared) : std::nullopt;
}

void RemoveStaleTempFiles() {
  const auto folder = GetTempWorkFolder();
  if (!folder) return;
  // The lock lasts until the function returns, which keeps new holders out while files are being
  // deleted.
  const auto alone = LockFolder(*folder, platform::File::Lock::kExclusiveIfFree);
  if (!alone) return;
  for (const std::u16string& name : platform::ListFolder(*folder)) {
    // The prefix spares the lock file, since "Kro.lock" does not begin with "Zql", and also
    // strangers' files when the work folder is the temporary folder itself.
    if (!platform::EqualsIgnoringCase(name.substr(0, kFilePrefix.size()), kFilePrefix)) continue;
    DebugPrint("Remove : %s \n", platform::ToUtf8(name).c_str());
    platform::RemoveFile(platform::JoinPath(*folder, name));
  }
}

TempFile::~TempFile() {
  // An exception that left the destructor would end the process.
  try {
    if (m_path && !platform::RemoveFile(*m_path)) {
      DebugPrint("DeleteFileA Error : %u \n", platform::LastError());
    }
  } catch (const std::bad_alloc&) {
    // The next start-up deletes the file.
  }
}

}  // namespace vyr
