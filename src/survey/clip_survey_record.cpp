/*
 * Fills, updates and sends the survey record of one clip. The characteristics are taken from the
 * information manager, the settings level decides which counters apply, and each application of
 * settings raises the on or off side of those counters. Sending goes through the process-wide
 * SurveyState, which is given a callback that writes the message from the record.
 */
#include "survey/clip_survey_record.h"

#include "survey/survey_state.h"
#include "survey/usage_messages.h"

namespace vyr {
namespace {

// The first settings levels that offer these settings.
constexpr int32_t kLevelWithFisheyeAndMask = 1;
constexpr int32_t kLevelWithSeparateHorizontal = 2;

void Count(OnOffCounters& counters, bool isOn) { (isOn ? counters.on : counters.off).Increment(); }

// For an unsupported clip only the software name is passed on; all other facts keep their
// defaults.
ClipFacts ReadClipFacts(InformationManager& manager) {
  if (!manager.CheckSupported()) {
    ClipFacts unknown;
    unknown.file.software = manager.GetFileInfo().software;
    return unknown;
  }
  // A clip without a first audio track gets default audio facts.
  return {manager.GetFileInfo(), manager.GetVideoInfo(), manager.GetAudioTrackCount(),
          manager.GetAudioTrackInfo(0).value_or(BasicAudioInfo()), manager.GetStillInfo()};
}

}  // namespace

void BuildClipSurveyRecord(ClipSurveyRecord& record, InformationManager& manager,
                           SurveyClipKind kind) {
  record.characteristics = DescribeClip(ReadClipFacts(manager), kind);
}

void SetSurveySettingsLevel(ClipSurveyRecord& record, int32_t settingsLevel) {
  if (settingsLevel >= kLevelWithFisheyeAndMask) record.fisheyeAndMaskValid = true;
  if (settingsLevel >= kLevelWithSeparateHorizontal) record.separateHorizontalValid = true;
}

void CountSettingsUsage(ClipSurveyRecord& record, const VRSettingsRecord& settings,
                        int32_t settingsLevel) {
  // Set on the first count and not cleared here, so one use of the settings is enough to have the
  // record sent.
  record.sendAtClose = true;
  Count(record.parallax, settings.parallaxCorrection == 1);
  Count(record.pan, settings.pan != 0.0);
  Count(record.tilt, settings.tilt != 0.0);
  Count(record.roll, settings.roll != 0.0);
  if (settingsLevel >= kLevelWithFisheyeAndMask) {
    Count(record.fisheyeMode, settings.noConversion == 1);
    Count(record.lensMask, settings.lensMask == 1);
  }
  // From level 2 on, tilt and roll correction are counted separately; below it, the single
  // automatic correction is counted instead. A call never raises both kinds.
  if (settingsLevel >= kLevelWithSeparateHorizontal) {
    Count(record.horizontalTilt, settings.tiltCorrection == 1);
    Count(record.horizontalRoll, settings.rollCorrection == 1);
  } else {
    Count(record.horizontal, settings.automaticHorizontalCorrection == 1);
  }
}

void SendClipUsageSurvey(std::u16string_view version, const ClipSurveyRecord& record) noexcept {
  SurveyState::OfProcess().Send(kSendUsageData, [&](const CPCInfo& pcInfo) {
    return WriteClipMessage(version, pcInfo, record);
  });
}

void SendClipSurveyIfAny(std::u16string_view version, const ClipSurveyRecord& record) noexcept {
  if (record.openedForUse || record.errors != ClipErrors()) SendClipUsageSurvey(version, record);
}

}  // namespace vyr
