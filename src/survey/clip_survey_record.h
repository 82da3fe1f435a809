// What the usage survey learns about one clip, and the message that reports it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "abi/settings_record.h"
#include "clipinfo/information_manager.h"
#include "survey/clip_characteristics.h"
#include "survey/usage_counter.h"

namespace vyr {

// The paths of the clip pipeline that have failed at least once.
struct ClipErrors {
  bool clipRead = false;        // "ERR_ClipRead": the open.
  bool displayProcess = false;  // "ERR_DisplayProcess": the frame step.
  bool audioProcess = false;    // "ERR_AudioProcess": audio.
  bool lensProcess = false;     // "ERR_LensProcess": rendering and calibration.

  bool operator==(const ClipErrors&) const = default;
};

// Frame requests made with a setting on (an angle: not zero) and with it off.
struct OnOffCounters {
  UsageCounter on;
  UsageCounter off;
};

// Owned by the clip object and touched only by the thread that works on the clip.
struct ClipSurveyRecord {
  // Set by the clip's open.
  std::string pluginType;
  std::u16string parentAppName;
  std::u16string parentAppVersion;
  bool openedForUse = false;
  ClipCharacteristics characteristics;

  // Set wherever the pipeline fails.
  ClipErrors errors;

  // Set by SetSurveySettingsLevel.
  bool fisheyeAndMaskValid = false;
  bool separateHorizontalValid = false;

  // Set by CountSettingsUsage. The clip object sends the record at its end when `sendAtClose`.
  bool sendAtClose = false;
  OnOffCounters parallax;
  OnOffCounters horizontal;
  OnOffCounters pan;
  OnOffCounters tilt;
  OnOffCounters roll;
  OnOffCounters fisheyeMode;
  OnOffCounters lensMask;
  OnOffCounters horizontalTilt;
  OnOffCounters horizontalRoll;
};

// Fills the record's characteristics from the clip's opened manager, at the end of a successful
// open.
void BuildClipSurveyRecord(ClipSurveyRecord& record, InformationManager& manager,
                           SurveyClipKind kind);

// Notes which counters the clip's settings level (0 to 3) makes meaningful; none is taken back.
void SetSurveySettingsLevel(ClipSurveyRecord& record, int32_t settingsLevel);

// Counts one application of `settings`, as far as the settings level (0 to 3) offers them.
void CountSettingsUsage(ClipSurveyRecord& record, const VRSettingsRecord& settings,
                        int32_t settingsLevel);

// Hands over the clip message; `version` is the module's four-part version. Does nothing unless the
// survey is active. The counts are kept, so a later message carries the totals.
void SendClipUsageSurvey(std::u16string_view version, const ClipSurveyRecord& record) noexcept;

// The same, but only for a clip that was opened for use or has an error to report.
void SendClipSurveyIfAny(std::u16string_view version, const ClipSurveyRecord& record) noexcept;

}  // namespace vyr
