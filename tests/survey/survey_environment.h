// The survey's surroundings: its registry values and the message files it leaves.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/support/recording_program.h"
#include "tests/support/scoped_registry_value.h"

namespace vyr::test {

// At first none of the values exists, as on a fresh machine.
struct SurveyRegistry {
  SurveyRegistry();

  // Names a country in both views, and the program.
  void Register(const RecordingProgram& program);

  ScopedRegistryValue country32;
  ScopedRegistryValue country64;
  ScopedRegistryValue programPath;
  ScopedRegistryValue backup;
};

// The paths of the message files in a folder, by default the temporary one.
std::vector<std::u16string> MessageFiles(const std::optional<std::u16string>& folder = {});

std::string ReadText(const std::u16string& path);

// The command line of a hand-over as a RecordingProgram reports it.
std::string HandOver(const std::string& mode, const std::u16string& file,
                     const std::string& language);

}  // namespace vyr::test
