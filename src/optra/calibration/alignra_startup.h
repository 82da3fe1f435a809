// The process's one instance of the calibration library.
#pragma once

#include <memory>
#include <string>

namespace vyr {

class AlignraLib;

// Importer start-up: clears stale files out of the work folder, loads "AlignraLib.dll" from its
// full path and writes its settings documents. After a success further calls do nothing and answer
// true; after a failure the next call starts over.
bool InitAlignraLib(const std::u16string& libraryPath);

// The library that InitAlignraLib started; none before its success.
std::shared_ptr<AlignraLib> GetAlignraLib();

}  // namespace vyr
