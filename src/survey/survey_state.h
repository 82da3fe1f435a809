#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "survey/pc_info.h"
#include "survey/survey_program.h"

namespace vyr {

// Whether the survey runs, and what its start-up found. Safe to use from any thread.
class SurveyState {
 public:
  using MessageWriter = std::function<std::string(const CPCInfo&)>;

  // The one that the module uses.
  static SurveyState& OfProcess();

  // The first call that finds no permitted country disables the survey for good; the first that
  // finds one gathers the hardware facts and makes the survey active. Later calls do nothing.
  void StartUp(std::u16string_view languageCode);

  bool IsActive() const;

  // Has the message written and hands it over, but only while the survey is active.
  void Send(const SurveyMode& mode, const MessageWriter& writeMessage) noexcept;

 private:
  mutable std::mutex m_mutex;
  bool m_disabled = false;
  // Neither changes once there is a program.
  CPCInfo m_pcInfo;
  std::optional<SurveyProgram> m_program;
};

}  // namespace vyr
