/*
 * Binds the functions of a LUT library at run time and keeps their pointers for the whole process.
 * LoadLutLibrary fills that shared state under a mutex; CreateLUTUtilLib reads it under the same
 * mutex and passes the pointers to the overload that takes a library. LoadLutLibrary has to come
 * first: until it has succeeded, no converter is made.
 */
#include "colour/lut_library.h"

#include <mutex>

#include "foundation/closed_library.h"

namespace vyr {
namespace {

constexpr const char* kExports[] = {
    "HulLut_Init",
    "HulLut_Release",
    "HulLut_SetRgbOrder",
    "HulLut_SetMatrixYUVtoRGB",
    "HulLut_SetRangeConversion",
    "HulLut_SetInputColorInfo",
    "HulLut_SetOutputRgbFormat",
    "HulLut_SetFullCoverageLut",
    "HulLut_EnableLut",
    "HulLut_NV12toRGB",
    "HulLut_X210toRGB",
    "HulLut_SetHDRViewAssistInfo",
};

struct ProcessLibrary {
  std::mutex mutex;
  bool loadTried = false;
  std::optional<LutLibrary> library;
} g_process;

}  // namespace

std::optional<LutLibrary> LutLibrary::Load(const std::u16string& path) {
  const ClosedLibraryRecord record(path, kExports);
  if (!record.IsLoaded()) return std::nullopt;
  // The pointers start out indeterminate, so a new member of LutLibrary needs a Bind here as well
  // as its name in kExports.
  LutLibrary library;
  record.Bind(library.init, "HulLut_Init");
  record.Bind(library.release, "HulLut_Release");
  record.Bind(library.setRgbOrder, "HulLut_SetRgbOrder");
  record.Bind(library.setMatrixYUVtoRGB, "HulLut_SetMatrixYUVtoRGB");
  record.Bind(library.setRangeConversion, "HulLut_SetRangeConversion");
  record.Bind(library.setInputColorInfo, "HulLut_SetInputColorInfo");
  record.Bind(library.setOutputRgbFormat, "HulLut_SetOutputRgbFormat");
  record.Bind(library.enableLut, "HulLut_EnableLut");
  record.Bind(library.nv12ToRgb, "HulLut_NV12toRGB");
  record.Bind(library.x210ToRgb, "HulLut_X210toRGB");
  record.Bind(library.setHdrViewAssistInfo, "HulLut_SetHDRViewAssistInfo");
  return library;
}

bool LoadLutLibrary(const std::u16string& path) {
  const std::lock_guard lock(g_process.mutex);
  if (!g_process.loadTried) {
    g_process.library = LutLibrary::Load(path);
    // Set after a failed load too, so a second call with a good path still answers false.
    g_process.loadTried = true;
  }
  return g_process.library.has_value();
}

std::unique_ptr<KroLUTUtilLib> CreateLUTUtilLib(LutColorType type, bool fullRange, uint64_t width,
                                                uint64_t height) {
  std::unique_lock lock(g_process.mutex);
  // Copied under the lock, so that building a converter does not hold up other threads.
  const std::optional<LutLibrary> library = g_process.library;
  lock.unlock();
  return library ? CreateLUTUtilLib(*library, type, fullRange, width, height) : nullptr;
}

}  // namespace vyr
