// The life of an imported file: opened, closed, perhaps opened again, and disposed of.
#pragma once

#include "abi/importer.h"

namespace vyr {

// Makes the private data at a file's first open, which the host disposes of also after a failure.
// A clip that was refused stays refused until the file is closed.
ImporterResult ImporterOpenFile(const HostMemoryFunctions& memory, FileOpenRecord& record,
                                HostFileHandle& fileSlot);

// Frees the clip and closes the file. Either of the two may be missing.
ImporterResult ImporterCloseFile(const HostMemoryFunctions& memory, HostFileHandle* fileSlot,
                                 HostHandle privateData);

// Closes the file, releases the suites and frees the private data.
ImporterResult ImporterDisposeFile(const HostMemoryFunctions& memory, HostFileHandle* fileSlot,
                                   HostHandle privateData);

}  // namespace vyr
