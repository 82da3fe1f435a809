/*
 * Counts parameter changes and button presses of the effect and sends the totals through the
 * process-wide SurveyState. SetUp must come before the first count, as it provides the values that
 * changes are measured against.
 */
#include "survey/effect_usage_stats.h"

#include "survey/survey_state.h"
#include "survey/usage_messages.h"

namespace vyr {

void EffectUsageStats::SetUp(std::u16string_view hostFileName, std::u16string_view hostVersion) {
  pluginType = "After Effects";
  parentAppName = hostFileName;
  parentAppVersion = hostVersion;
  lastSeen = VRSettingsRecord();
  // Parallax correction starts at 1, so a first look at untouched parameters doesn't count it as
  // changed.
  lastSeen.parallaxCorrection = 1;
}

void EffectUsageStats::CountParamChanges(const VRSettingsRecord& values) {
  // A member pointer lets one lambda compare both the checkbox and the angle settings.
  const auto count = [&](UsageCounter& changes, auto VRSettingsRecord::*setting) {
    if (values.*setting != lastSeen.*setting) changes.Increment();
  };
  count(parallax, &VRSettingsRecord::parallaxCorrection);
  count(horizontal, &VRSettingsRecord::automaticHorizontalCorrection);
  count(pan, &VRSettingsRecord::pan);
  count(tilt, &VRSettingsRecord::tilt);
  count(roll, &VRSettingsRecord::roll);
  count(fisheyeMode, &VRSettingsRecord::noConversion);
  count(lensMask, &VRSettingsRecord::lensMask);
  count(horizontalTilt, &VRSettingsRecord::tiltCorrection);
  count(horizontalRoll, &VRSettingsRecord::rollCorrection);
  // Stored after all comparisons. A pan going 0, 5, 5, 0 thus counts two changes.
  lastSeen = values;
}

void EffectUsageStats::CountButton(EffectButton button) {
  (button == EffectButton::kWebPage ? openWebPage : checkForUpdates).Increment();
}

void SendEffectUsageSurvey(std::u16string_view version, const EffectUsageStats& stats) noexcept {
  SurveyState::OfProcess().Send(kSendUsageData, [&](const CPCInfo& pcInfo) {
    return WriteEffectMessage(version, pcInfo, stats);
  });
}

}  // namespace vyr
