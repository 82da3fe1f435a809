// The usage survey's start-up and its hand-over to the maker's survey program.
//
// The module opens no connection: a message is an XML file in the user's temporary folder whose
// path is passed to a separate program. Nothing here throws or reports a failure.
#pragma once

#include <string_view>

namespace vyr {

// Called whenever a language becomes active; does its work until it has completed once. Without a
// permitted country in the registry it disables the survey for the process and gathers nothing.
void InitUsageSurvey(std::u16string_view languageCode) noexcept;

// Whether messages are handed over: a start-up has completed and none found the survey disabled.
bool IsUsageSurveyActive() noexcept;

// The "Survey..." button: lets the survey program ask the user for their agreement. `version` is
// the module's four-part version. Does nothing unless the survey is active.
void SendAgreementSurvey(std::u16string_view version) noexcept;

}  // namespace vyr
