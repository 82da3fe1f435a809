/*
 * Saves a record to a temporary file first and only then moves or copies it to its destination, so
 * a failed save leaves the destination untouched.
 */
#include "optra/calibration/export_param.h"

#include "foundation/debug_print.h"
#include "optra/calibration/work_folder.h"
#include "optra/parameters/optra_param_file.h"
#include "platform/file.h"
#include "platform/system.h"

namespace vyr {
namespace {

// Has to get the result straight from the call, since another system call could replace the last
// error.
bool Traced(bool succeeded, const char* call) {
  if (!succeeded) DebugPrint("%s Error : %u \n", call, platform::LastError());
  return succeeded;
}

std::optional<bool> OnSameDrive(const std::u16string& existingPath, const std::u16string& path) {
  const auto file = platform::File::Open(existingPath);
  return file ? file->SharesDriveWith(path) : std::nullopt;
}

bool MoveOrCopy(const std::u16string& from, const std::u16string& to) {
  const std::optional<bool> sameDrive = OnSameDrive(from, to);
  // When the drives cannot be compared, neither a move nor a copy is tried.
  if (!sameDrive) return false;
  return *sameDrive ? Traced(platform::MoveFileTo(from, to), "MoveFile")
                    : Traced(platform::CopyFileTo(from, to), "CopyFile");
}

}  // namespace

bool ExportOptraParamFile(const OPTRA_T& record, const std::u16string& path) {
  const auto hold = HoldWorkFolder();
  const auto temporary = MakeTempFileName();
  if (!temporary) return false;
  const bool exported = SaveOptraParam(record, *temporary) && MoveOrCopy(*temporary, path);
  // After a move the temporary name is gone; after a copy or a failure the file may remain. A
  // failed removal is traced but does not change the answer.
  if (platform::PathExists(*temporary)) Traced(platform::RemoveFile(*temporary), "DeleteFileW");
  return exported;
}

}  // namespace vyr
