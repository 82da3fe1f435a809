// What the importer sets up once in a process. For use from any thread.
#pragma once

#include <optional>

namespace vyr {

struct ImporterEnvironment {
  bool inEditor = true;  // other hosts get no first calibration, no frame cache and fewer notices
  bool gpuAllowed = true;
};

// Reads the settings and loads the libraries that every clip needs. Only the first call does the
// work; the later ones repeat its answer.
bool InitImporter(bool inEditor);

// None unless InitImporter has succeeded.
std::optional<ImporterEnvironment> GetImporterEnvironment();

// True also before the start-up.
bool HostIsEditor();

}  // namespace vyr
