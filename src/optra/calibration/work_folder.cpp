#include "optra/calibration/work_folder.h"

#include "foundation/debug_print.h"
#include "platform/file.h"
#include "platform/path.h"
#include "platform/system.h"
#include "platform/text.h"

namespace vyr {
namespace {

constexpr std::u16string_view kFolderName = u"Kro";
constexpr std::u16string_view kFilePrefix = u"Zql";

}  // namespace

std::optional<std::u16string> GetTempWorkFolder() {
  const auto tempFolder = platform::TempFolder();
  if (!tempFolder) return std::nullopt;
  const std::u16string workFolder = platform::JoinPath(*tempFolder, kFolderName);
  if (platform::IsFolder(*tempFolder) && platform::CreateFolders(workFolder)) return workFolder;
  return platform::ParentFolder(
      workFolder);  // The temporary folder, without a separator at its end.
}

std::optional<std::u16string> MakeTempFileName() {
  const auto folder = GetTempWorkFolder();
  return folder ? platform::CreateUniqueFile(*folder, kFilePrefix) : std::nullopt;
}

void RemoveStaleTempFiles() {
  const auto folder = GetTempWorkFolder();
  if (!folder) return;
  for (const std::u16string& name : platform::ListFolder(*folder)) {
    if (!platform::EqualsIgnoringCase(name.substr(0, kFilePrefix.size()), kFilePrefix)) continue;
    DebugPrint("Remove : %s \n", platform::ToUtf8(name).c_str());
    platform::RemoveFile(platform::JoinPath(*folder, name));
  }
}

TempFile::~TempFile() {
  if (m_path && !platform::RemoveFile(*m_path)) {
    DebugPrint("DeleteFileA Error : %u \n", platform::LastError());
  }
}

}  // namespace vyr
