// What the registry says about the survey.
#pragma once

#include <string>

namespace vyr {

// The country that both views of the registry agree on; else empty.
std::u16string ReadSurveyCountry();

// The full path of the survey program; empty when none is registered.
std::u16string ReadSurveyProgramPath();

// Whether the user wants a copy of every message kept.
bool ReadSurveyBackupSetting();

}  // namespace vyr
