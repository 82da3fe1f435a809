#include "survey/survey_state.h"

#include "survey/survey_settings.h"

namespace vyr {
namespace {

bool IsPermittedCountry(std::u16string_view country) {
  return !country.empty() && country != u"CN";
}

}  // namespace

SurveyState& SurveyState::OfProcess() {
  static SurveyState state;
  return state;
}

void SurveyState::StartUp(std::u16string_view languageCode) {
  const std::lock_guard lock(m_mutex);
  if (m_program || m_disabled) return;
  m_disabled = !IsPermittedCountry(ReadSurveyCountry());
  if (m_disabled) return;
  m_pcInfo.Gather();
  m_program.emplace(ReadSurveyProgramPath(), languageCode, ReadSurveyBackupSetting());
}

bool SurveyState::IsActive() const {
  const std::lock_guard lock(m_mutex);
  return m_program.has_value();
}

void SurveyState::Send(const SurveyMode& mode, const MessageWriter& writeMessage) noexcept try {
  if (!IsActive()) return;
  const std::string message = writeMessage(m_pcInfo);
  if (!message.empty()) m_program->SendUsageSurvey(mode, message);
} catch (...) {
  // A lost message is nothing to trouble the host with.
}

}  // namespace vyr
