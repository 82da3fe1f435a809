/*
 * Runs the start-up once in a process and keeps its outcome. The image library and the calibration
 * library must both load, or the environment stays empty and later calls answer false too; the GPU
 * library is optional. The mutex is held while loading, so a second thread waits for the finished
 * outcome.
 */
#include "host/startup/importer_startup.h"

#include <mutex>

#include "clipinfo/image_library.h"
#include "host/startup/module_facts.h"
#include "host/startup/plugin_registry.h"
#include "optra/calibration/alignra_startup.h"
#include "optra/gpu/gpu_library.h"
#include "optra/simd_level.h"

namespace vyr {
namespace {

std::mutex startupMutex;
bool startupRan = false;
std::optional<ImporterEnvironment> environment;

bool LoadLibraries(bool gpuAllowed) {
  const std::u16string& folder = GetModuleFacts().libraryFolder;
  if (folder.empty() || !LoadImageLibrary(folder)) return false;
  InitOptraSIMD();
  if (!InitAlignraLib(LibraryPath(u"AlignraLib.dll"))) return false;
  // Without the GPU library the processor does the rendering.
  if (gpuAllowed) LoadOptraCUDADLL(LibraryPath(u"KroOptraCUDADLL.dll"));
  return true;
}

}  // namespace

bool InitImporter(bool inEditor) {
  const std::lock_guard lock(startupMutex);
  if (!startupRan) {
    // Set before the work, so that a failed start-up is not tried again.
    startupRan = true;
    const bool gpuAllowed = ReadGpuAccelerationSetting();
    if (LoadLibraries(gpuAllowed)) environment = {.inEditor = inEditor, .gpuAllowed = gpuAllowed};
  }
  return environment.has_value();
}

std::optional<ImporterEnvironment> GetImporterEnvironment() {
  const std::lock_guard lock(startupMutex);
  return environment;
}

bool HostIsEditor() { return GetImporterEnvironment().value_or(ImporterEnvironment{}).inEditor; }

}  // namespace vyr
