// How often the effect's parameters were changed and its buttons pressed.
#pragma once

#include <string>
#include <string_view>

#include "abi/settings_record.h"
#include "survey/usage_counter.h"

namespace vyr {

enum class EffectButton { kWebPage, kCheckForUpdates };

// One per process, kept by the effect. The host serialises the effect's calls; there is no lock.
struct EffectUsageStats {
  // The effect's global set-up: notes the host's file name and four-part version, and takes the
  // parameters' defaults as last seen. The counts stay.
  void SetUp(std::u16string_view hostFileName, std::u16string_view hostVersion);

  // Counts each of the nine user settings in `values` that differs from the value last seen.
  void CountParamChanges(const VRSettingsRecord& values);

  void CountButton(EffectButton button);

  std::string pluginType;
  std::u16string parentAppName;
  std::u16string parentAppVersion;
  UsageCounter parallax;
  UsageCounter horizontal;
  UsageCounter pan;
  UsageCounter tilt;
  UsageCounter roll;
  UsageCounter fisheyeMode;
  UsageCounter lensMask;
  UsageCounter checkForUpdates;
  UsageCounter openWebPage;
  UsageCounter horizontalTilt;
  UsageCounter horizontalRoll;
  VRSettingsRecord lastSeen;
};

// Hands over the effect message; `version` is the module's four-part version. Does nothing unless
// the survey is active.
void SendEffectUsageSurvey(std::u16string_view version, const EffectUsageStats& stats) noexcept;

}  // namespace vyr
