#include "survey/usage_survey.h"

#include "survey/survey_state.h"
#include "survey/xml_usage_survey.h"

namespace vyr {

void InitUsageSurvey(std::u16string_view languageCode) noexcept try {
  SurveyState::OfProcess().StartUp(languageCode);
} catch (...) {
  // The survey stays silent, and the next call tries again.
}

bool IsUsageSurveyActive() noexcept { return SurveyState::OfProcess().IsActive(); }

void SendAgreementSurvey(std::u16string_view version) noexcept {
  SurveyState::OfProcess().Send(kChangeAgreementStatus, [&](const CPCInfo&) {
    CXMLUsageSurvey message;
    message.SetAppVersion(version);
    return message.WriteAgreementXml();
  });
}

}  // namespace vyr
