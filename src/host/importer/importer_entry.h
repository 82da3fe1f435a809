#pragma once

#include "abi/importer.h"

namespace vyr {

// Runs one selector of the host. Calls for different files may come on different threads.
ImporterResult DispatchImporterSelector(ImporterSelector selector,
                                        const StandardParameters* standard, void* parameter1,
                                        void* parameter2) noexcept;

}  // namespace vyr
