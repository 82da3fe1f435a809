#pragma once

#include "abi/importer.h"
#include "host/importer/importer_private_data.h"

namespace vyr {

// Describes an open clip to the host and readies it for frames and audio: checks the settings
// record, calibrates if need be, acquires the suites and reserves the frame cache's memory.
ImporterResult ImporterGetInfo(ImporterPrivateData& data, FileInformation& information,
                               const SuiteAccess* suiteAccess, bool currentInterface);

}  // namespace vyr
