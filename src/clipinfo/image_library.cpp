/*
 * Keeps one image factory for the whole process behind a mutex and copies raw blocks out of
 * documents. LoadImageLibrary has to succeed once before AcquireImageFactory returns anything but
 * null. A failed load leaves g_factory null, so that the next call starts afresh.
 */
#include "clipinfo/image_library.h"

#include <mutex>

#include "foundation/debug_print.h"
#include "platform/library.h"
#include "platform/path.h"
#include "platform/system.h"

namespace vyr {
namespace {

std::mutex g_loaderMutex;
jqv::IFactory* g_factory = nullptr;  // lives, like the library, until the process ends

jqv::IFactory* CreateFactory(const std::u16string& libraryPath) {
  const auto library = platform::Library::Load(libraryPath);
  if (!library) {
    DebugPrint("LoadLibraryEx Error : %u \n", platform::LastError());
    return nullptr;
  }
  const auto createObject = library->Find<jqv::CreateObjectFunction>(jqv::kCreateObjectExport);
  if (!createObject) {
    DebugPrint("GetProcAddress(CreateObject) Error : %u \n", platform::LastError());
    return nullptr;
  }
  void* factory = nullptr;
  const jqv::Result result = createObject(jqv::ClassId::kFactory, jqv::IFactory::kId, &factory);
  if (result != jqv::kOk) {
    DebugPrint("pFactoryFunc Error : 0x%08X \n", static_cast<unsigned>(result));
    return nullptr;
  }
  return static_cast<jqv::IFactory*>(factory);
}

}  // namespace

bool LoadImageLibrary(const std::u16string& libraryFolder) {
  const std::lock_guard lock(g_loaderMutex);
  if (!g_factory) {
    // Runs under the lock, so two threads that load at once cannot make two factories.
    g_factory = CreateFactory(platform::JoinPath(libraryFolder, jqv::kLibraryFileName));
  }
  return g_factory != nullptr;
}

ComPtr<jqv::IFactory> AcquireImageFactory() {
  const std::lock_guard lock(g_loaderMutex);
  // This added reference belongs to the returned pointer, whose release then leaves the
  // process-wide one in place.
  if (g_factory) g_factory->AddRef();
  return ComPtr<jqv::IFactory>(g_factory);
}

// The result is a copy because the data pointer comes from the holder, which is released on
// return.
std::optional<std::vector<uint8_t>> ReadRawBlock(jqv::IFactory& factory, jqv::IDocument& document,
                                                 uint32_t id) {
  const auto holder = JqvCreate<jqv::IRawBlock>(factory, &jqv::IFactory::CreateRawBlock);
  if (!holder || document.GetRawBlock(id, holder.get()) != jqv::kOk) return std::nullopt;
  uint32_t size = 0;
  const uint8_t* data = nullptr;
  // A block of size 0 is treated like a missing one, so a returned vector has at least one byte.
  if (holder->GetSize(&size) != jqv::kOk || size == 0) return std::nullopt;
  if (holder->GetData(&data) != jqv::kOk || !data) return std::nullopt;
  return std::vector<uint8_t>(data, data + size);
}

}  // namespace vyr
