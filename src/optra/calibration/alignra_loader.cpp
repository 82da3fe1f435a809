/*
 * Loads the calibration library, looks up its one export and reads its file version.
 */
#include "optra/calibration/alignra_loader.h"

#include "foundation/closed_library.h"
#include "foundation/debug_print.h"
#include "platform/path.h"
#include "platform/system.h"

namespace vyr {
namespace {

constexpr const char* kExports[] = {kCalibExportName};

void TraceLoadFailure(const char* library, uint32_t systemError) {
  DebugPrint("LoadLibraryW(%s) Error : %u \n", library, systemError);
}

}  // namespace

std::optional<AlignraLibLoader> LoadAlignraLib(const std::u16string& libraryPath) {
  const auto runtimePath = platform::JoinPath(platform::ParentFolder(libraryPath), u"vcomp140.dll");
  // Comes first because Windows meets an import with a module of that name already in the process,
  // so the library finds this copy. A failure is only traced and the library is tried all the
  // same.
  if (!platform::Library::Load(runtimePath)) TraceLoadFailure("vcomp140", platform::LastError());

  const ClosedLibraryRecord library(libraryPath, kExports);
  if (!library.IsLoaded()) {
    // With a missing export the file itself was loaded; without one, the load failed.
    if (const char* missing = library.MissingExport()) {
      DebugPrint("GetProcAddress(%s) Error : %u \n", missing, library.SystemError());
    } else {
      TraceLoadFailure("AlignraLib", library.SystemError());
    }
    return std::nullopt;
  }
  AlignraLibLoader loader{library.Export<CalibFunction>(kCalibExportName)};
  GetModuleFileVersion(libraryPath, loader.version);
  return loader;
}

}  // namespace vyr
