/*
 * Loads the GPU library once for the process and hands out its entry points. LoadOptraCUDADLL
 * fills the shared slot under a mutex, and GetLoadedGpuLibrary copies it out under the same mutex.
 */
#include "optra/gpu/gpu_library.h"

#include <mutex>

#include "foundation/closed_library.h"
#include "foundation/debug_print.h"
#include "platform/path.h"
#include "platform/system.h"

namespace vyr {
namespace {

// A library that lacks one of these is not the right one, although only three are ever called.
constexpr const char* kExports[] = {
    "CanUseOptraCUDA",      "CreateOptraCUDA2",    "CreateOptraCUDA3",     "FreeOptraCUDA",
    "GetOptraCUDAGPUCount", "GetOptraCUDAGPUInfo", "CopyOptraCUDAGPUList", "FreeOptraCUDAGPUList"};

struct ProcessLibrary {
  std::mutex mutex;
  std::optional<GpuLibrary> library;
} g_process;

}  // namespace

std::optional<GpuLibrary> GpuLibrary::Load(const std::u16string& path) {
  const std::u16string folder = platform::ParentFolder(path);
  // The runtime goes first, so that it is already in the process when the library that depends on
  // it is loaded.
  if (!platform::Library::Load(platform::JoinPath(folder, u"cudart64_110.dll"))) {
    DebugPrint("LoadLibraryW(%s) Error : %u \n", "cudart64_110", platform::LastError());
  }

  const ClosedLibraryRecord record(path, kExports);
  if (!record.IsLoaded()) return std::nullopt;
  GpuLibrary library;
  record.Bind(library.canUse, "CanUseOptraCUDA");
  record.Bind(library.createObject, "CreateOptraCUDA2");
  record.Bind(library.freeObject, "FreeOptraCUDA");
  return library;
}

bool LoadOptraCUDADLL(const std::u16string& libraryPath) {
  const std::lock_guard lock(g_process.mutex);
  // A failed load leaves the slot empty, so a later call tries again, perhaps with another path.
  // After a success the path is no longer looked at.
  if (!g_process.library) g_process.library = GpuLibrary::Load(libraryPath);
  return g_process.library.has_value();
}

std::optional<GpuLibrary> GetLoadedGpuLibrary() {
  const std::lock_guard lock(g_process.mutex);
  // The caller gets a copy and can use the pointers without the mutex, as the library stays
  // loaded.
  return g_process.library;
}

}  // namespace vyr
