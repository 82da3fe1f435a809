/*
 * Turns a press of one of the effect's buttons into its action: a web page, the updater or the
 * survey. Web page and updater presses are counted before anything is tried, so they count even
 * when no address is set or no updater is found.
 */
#include "host/effect/effect_buttons.h"

#include "abi/effect.h"
#include "host/effect/effect_usage.h"
#include "host/startup/module_facts.h"
#include "host/startup/plugin_registry.h"
#include "host/startup/ui_language.h"
#include "platform/file.h"
#include "platform/process.h"
#include "survey/usage_survey.h"

namespace vyr {

void EffectUserChangedParam(int32_t index) {
  switch (index) {
    case kWebsiteButton:
      CountEffectButton(EffectButton::kWebPage);
      if (const auto address = ReadWebsiteSetting()) platform::OpenWebAddress(*address);
      break;
    case kUpdateButton:
      CountEffectButton(EffectButton::kCheckForUpdates);
      LaunchUpdater();
      break;
    case kSurveyButton:
      SendAgreementSurvey(GetModuleFacts().version);
      break;
  }
}

void LaunchUpdater() {
  const std::u16string updater = LibraryPath(u"Updrift", u"Updrift.exe");
  // Without an installed updater the press ends here, with no message.
  if (!platform::PathExists(updater)) return;
  platform::StartProgram(updater, u" QN " + GetModuleFacts().shortVersion +
                                      u" -n \"Vyr VR Plugin\" -l " + DetectUILanguage());
}

}  // namespace vyr
