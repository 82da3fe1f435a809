/*
 * Opens, closes and disposes of a clip for the host. Opening creates the private data if the
 * record has none, and opens the file and the clip; closing drops both but keeps the private data,
 * so a later open can reuse its description, calibration and cache setting. Disposal closes first
 * and then frees the private data.
 */
#include "host/importer/importer_file.h"

#include <memory>

#include "host/importer/importer_private_data.h"
#include "host/locked_handle.h"
#include "platform/file.h"

namespace vyr {
namespace {

using platform::File;

File::Access ToFileAccess(HostFileAccess access) {
  if (access == HostFileAccess::kRead) return File::Access::kRead;
  return access == HostFileAccess::kWrite ? File::Access::kWrite : File::Access::kNone;
}

bool OpenClipForImporter(const std::u16string& path, ImporterPrivateData& data) try {
  if (!data.clip) {
    data.clip = std::make_unique<VR180Wrapper>();
    data.clip->Open(path, ClipPurpose::kUse);
    // ImporterCloseFile clears firstOpen, so reopening a clip does not send its survey again.
    if (data.firstOpen) data.clip->SendClipSurveyIfAny();
  }
  VR180Wrapper* clip = data.OpenClip();
  if (!clip) return false;

  if (!data.description.HasPicture()) data.description = clip->Description();
  clip->SetCalibration(data.calibration);
  if (data.frameCacheReserved) clip->EnableFrameCache();
  return true;
} catch (...) {
  return false;
}

}  // namespace

ImporterResult ImporterOpenFile(const HostMemoryFunctions& memory, FileOpenRecord& record,
                                HostFileHandle& fileSlot) {
  // Both slots are invalid until the end, so each early return leaves no handle that looks open.
  record.file = fileSlot = kInvalidFileHandle;
  if (!record.privateData) {
    record.privateData =
        NewHandleWith(memory, ImporterPrivateData::kHandleSize, ImporterPrivateData());
  }
  const LockedHandle<ImporterPrivateData> data(memory, record.privateData);
  const char16_t* path = record.path;
  if (!data || !path) return kImporterCannotOpen;

  auto file = File::Open(path, ToFileAccess(record.access), File::Sharing::kRead);
  if (!file || !OpenClipForImporter(path, *data)) return kImporterCannotOpen;

  const bool isMovie = data->description.kind == ClipKind::kMovie;
  record.fileType = isMovie ? HostFileType::kMovie : HostFileType::kStill;
  record.file = fileSlot = file->Release();
  return kImporterSuccess;
}

ImporterResult ImporterCloseFile(const HostMemoryFunctions& memory, HostFileHandle* fileSlot,
                                 HostHandle privateData) {
  if (const LockedHandle<ImporterPrivateData> data(memory, privateData); data) {
    data->firstOpen = false;
    data->clip.reset();
  }
  if (fileSlot && *fileSlot != kInvalidFileHandle) {
    // The slot is emptied before `closing` goes out of scope and closes the file, so a second
    // close finds nothing to do.
    const File closing(std::exchange(*fileSlot, kInvalidFileHandle));
  }
  return kImporterSuccess;
}

ImporterResult ImporterDisposeFile(const HostMemoryFunctions& memory, HostFileHandle* fileSlot,
                                   HostHandle privateData) {
  ImporterCloseFile(memory, fileSlot, privateData);
  if (const LockedHandle<ImporterPrivateData> data(memory, privateData); data) {
    // The host frees raw memory only, so the destructor is run by hand; the lock's scope ends
    // before the handle is disposed of.
    std::destroy_at(data.Get());
  }
  if (privateData) memory.disposeHandle(privateData);
  return kImporterSuccess;
}

}  // namespace vyr
