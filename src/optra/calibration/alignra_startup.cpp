/*
 * Keeps one started calibration library for the process. The lock is held through the whole start,
 * so two callers cannot start it at once, and GetAlignraLib waits meanwhile.
 */
#include "optra/calibration/alignra_startup.h"

#include <mutex>

#include "optra/calibration/alignra_lib.h"

namespace vyr {
namespace {

std::mutex startupMutex;
std::shared_ptr<AlignraLib> startedLibrary;

}  // namespace

bool InitAlignraLib(const std::u16string& libraryPath) {
  const std::lock_guard lock(startupMutex);
  if (!startedLibrary) startedLibrary = AlignraLib::Start(libraryPath);
  return startedLibrary != nullptr;
}

std::shared_ptr<AlignraLib> GetAlignraLib() {
  const std::lock_guard lock(startupMutex);
  return startedLibrary;
}

}  // namespace vyr
