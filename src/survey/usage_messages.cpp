#include "survey/usage_messages.h"

#include "survey/xml_usage_survey.h"

namespace vyr {
namespace {

using enum SurveyItemId;

template <typename Record, typename Value>
struct ItemRow {
  SurveyItemId id;
  Value Record::*field;
};

constexpr ItemRow<ClipCharacteristics, std::string> kClipTexts[] = {
    {kCameraName, &ClipCharacteristics::cameraName},
    {kLensName, &ClipCharacteristics::lensName},
    {kCameraSerialNumber, &ClipCharacteristics::cameraSerialNumber},
    {kLensSerialNumber, &ClipCharacteristics::lensSerialNumber},
    {kHasLensMeta, &ClipCharacteristics::hasLensMeta},
    {kVideoSize, &ClipCharacteristics::videoSize},
    {kVideoFps, &ClipCharacteristics::videoFps},
    {kVideoCodec, &ClipCharacteristics::videoCodec},
    {kVideoColorSampling, &ClipCharacteristics::videoColorSampling},
    {kVideoBitDepth, &ClipCharacteristics::videoBitDepth},
    {kVideoRange, &ClipCharacteristics::videoRange},
    {kQlogType, &ClipCharacteristics::qlogType},
    {kHdrType, &ClipCharacteristics::hdrType},
    {kAudioType, &ClipCharacteristics::audioType},
    {kAudioHz, &ClipCharacteristics::audioHz},
    {kAudioBits, &ClipCharacteristics::audioBits},
    {kAudioChannels, &ClipCharacteristics::audioChannels},
    {kOtherConvertedJpeg, &ClipCharacteristics::otherConvertedJpeg},
    {kExifSoftware, &ClipCharacteristics::exifSoftware},
    {kShootingType, &ClipCharacteristics::shootingType},
    {kVrClearMode, &ClipCharacteristics::vrClearMode},
};

constexpr ItemRow<ClipErrors, bool> kClipErrors[] = {
    {kErrorClipRead, &ClipErrors::clipRead},
    {kErrorDisplayProcess, &ClipErrors::displayProcess},
    {kErrorAudioProcess, &ClipErrors::audioProcess},
    {kErrorLensProcess, &ClipErrors::lensProcess},
};

constexpr ItemRow<EffectUsageStats, UsageCounter> kEffectCounters[] = {
    {kParallaxChanges, &EffectUsageStats::parallax},
    {kHorizontalChanges, &EffectUsageStats::horizontal},
    {kPanChanges, &EffectUsageStats::pan},
    {kTiltChanges, &EffectUsageStats::tilt},
    {kRollChanges, &EffectUsageStats::roll},
    {kFisheyeModeChanges, &EffectUsageStats::fisheyeMode},
    {kLensMaskChanges, &EffectUsageStats::lensMask},
    {kCheckForUpdatesPresses, &EffectUsageStats::checkForUpdates},
    {kWebPagePresses, &EffectUsageStats::openWebPage},
    {kHorizontalTiltChanges, &EffectUsageStats::horizontalTilt},
    {kHorizontalRollChanges, &EffectUsageStats::horizontalRoll},
};

// What both messages say: the version, the computer, and which plug-in runs in which host.
CXMLUsageSurvey BeginMessage(std::u16string_view version, const CPCInfo& pcInfo,
                             const auto& source) {
  CXMLUsageSurvey message;
  message.SetAppVersion(version);
  message.AddPCInfoItems(pcInfo);
  message.AddItem(kPluginType, source.pluginType);
  message.AddWideItem(kParentAppName, source.parentAppName);
  message.AddWideItem(kParentAppVersion, source.parentAppVersion);
  return message;
}

void AddSettingsCounters(CXMLUsageSurvey& message, const ClipSurveyRecord& record) {
  const auto add = [&](const OnOffCounters& counters, SurveyItemId on, SurveyItemId off,
                       bool applies = true) {
    message.AddIntItem(on, applies ? counters.on.value : kNotApplicable);
    message.AddIntItem(off, applies ? counters.off.value : kNotApplicable);
  };
  const bool separate = record.separateHorizontalValid;
  add(record.parallax, kParallaxOn, kParallaxOff);
  add(record.pan, kPanNonZero, kPanZero);
  add(record.tilt, kTiltNonZero, kTiltZero);
  add(record.roll, kRollNonZero, kRollZero);
  add(record.fisheyeMode, kFisheyeModeOn, kFisheyeModeOff, record.fisheyeAndMaskValid);
  add(record.lensMask, kLensMaskOn, kLensMaskOff, record.fisheyeAndMaskValid);
  add(record.horizontal, kHorizontalOn, kHorizontalOff, !separate);
  add(record.horizontalTilt, kHorizontalTiltOn, kHorizontalTiltOff, separate);
  add(record.horizontalRoll, kHorizontalRollOn, kHorizontalRollOff, separate);
}

}  // namespace

std::string WriteClipMessage(std::u16string_view version, const CPCInfo& pcInfo,
                             const ClipSurveyRecord& record) {
  CXMLUsageSurvey message = BeginMessage(version, pcInfo, record);
  message.AddEffectCounterPlaceholders();
  for (const auto& [id, text] : kClipTexts) message.AddItem(id, record.characteristics.*text);
  message.AddIntItem(kVideoTime, record.characteristics.videoTime);
  for (const auto& [id, happened] : kClipErrors) {
    if (record.errors.*happened) message.AddItem(id, "yes");
  }
  AddSettingsCounters(message, record);
  return message.WriteSurveyXml();
}

std::string WriteEffectMessage(std::u16string_view version, const CPCInfo& pcInfo,
                               const EffectUsageStats& stats) {
  CXMLUsageSurvey message = BeginMessage(version, pcInfo, stats);
  message.AddClipCounterPlaceholders();
  for (const auto& [id, counter] : kEffectCounters) message.AddIntItem(id, (stats.*counter).value);
  return message.WriteSurveyXml();
}

}  // namespace vyr
