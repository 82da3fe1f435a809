#include "survey/clip_characteristics.h"

#include <gtest/gtest.h>

namespace vyr {
namespace {

using C = ClipCharacteristics;

struct Case {
  void (*change)(ClipFacts&);
  std::string C::*text;
  const char* expected;
};

void ExpectCases(const ClipFacts& base, SurveyClipKind kind, std::initializer_list<Case> cases) {
  for (const Case& each : cases) {
    ClipFacts facts = base;
    each.change(facts);
    EXPECT_EQ(DescribeClip(facts, kind).*each.text, each.expected)
        << "Case " << &each - cases.begin();
  }
}

ClipFacts Movie() {
  ClipFacts facts;
  facts.file.fileKind = MediaFileKind::kMp4;
  facts.video.trackIndex = 0;
  facts.video.timeScale = 24000;
  facts.video.sampleDelta = 1001;
  facts.video.sampleCount = 7200;
  facts.video.hasColorDescription = facts.video.hasGammaCode = facts.video.hasMn4026_4 = true;
  facts.video.hasRecordingWord09 = facts.video.hasVrClearSetting = true;
  facts.audioTrackCount = 2;
  facts.firstAudio.channelCount = 2;
  return facts;
}

TEST(ClipCharacteristics, OfAMovie) {
  ExpectCases(
      Movie(), SurveyClipKind::kMovieWithAudio,
      {
          {[](auto&) {}, &C::videoFps, "23.976fps"},
          {[](auto& f) { f.video.timeScale = 30000, f.video.sampleDelta = 1000; }, &C::videoFps,
           ""},
          {[](auto& f) { f.video.formatCode = BoxCode("PZAW"); }, &C::videoCodec, "Quarle2"},
          {[](auto& f) { f.file.fileKind = MediaFileKind::kPzm; }, &C::videoBitDepth, "0bit"},
          {[](auto& f) { f.file.fileKind = MediaFileKind::kPzm; }, &C::videoRange, ""},
          {[](auto& f) { f.video.gammaCode = 36; }, &C::qlogType, "QLOG3"},
          {[](auto& f) { f.video.gammaCode = 36; }, &C::hdrType, "OFF"},
          {[](auto& f) { f.video.transferCharacteristics = 18; }, &C::hdrType, "HDR HLG"},
          {[](auto&) {}, &C::audioChannels, "4ch"},
          {[](auto& f) { f.firstAudio.formatCode = BoxCode("sowt"); }, &C::audioType, ""},
          {[](auto& f) { f.video.mn4026_4 = 2; }, &C::shootingType, "IPB"},
          {[](auto& f) { f.video.mn4026_4 = 1; }, &C::shootingType, ""},
          {[](auto& f) { f.video.mn4026_4 = 0, f.video.recordingWord09 = 0x09000040; },
           &C::shootingType, "Time-lapse movie"},
          {[](auto& f) { f.video.vrClearSetting = 1; }, &C::vrClearMode, "On"},
          {[](auto& f) { f.video.vrClearSetting = 7; }, &C::vrClearMode, "Other"},
          {[](auto&) {}, &C::otherConvertedJpeg, ""},
      });
  ExpectCases(Movie(), SurveyClipKind::kMovie,
              {
                  {[](auto& f) { f.audioTrackCount = 0; }, &C::audioType, "NoAudio"},
                  {[](auto&) {}, &C::audioChannels, ""},
              });
}

TEST(ClipCharacteristics, GiveAMoviesLengthInWholeSeconds) {
  ClipFacts facts = Movie();
  EXPECT_EQ(DescribeClip(facts, SurveyClipKind::kMovie).videoTime, 300);
  facts.video.sampleCount = facts.video.sampleDelta = UINT32_MAX;
  facts.video.timeScale = 1;
  EXPECT_EQ(DescribeClip(facts, SurveyClipKind::kMovie).videoTime, INT64_MAX);
  facts.video.timeScale = 0;
  EXPECT_EQ(DescribeClip(facts, SurveyClipKind::kMovie).videoTime, 0);
}

TEST(ClipCharacteristics, OfAStill) {
  ClipFacts still;
  still.file.fileKind = MediaFileKind::kJpeg;
  still.file.isMakerFile = still.still.present = true;
  ExpectCases(
      still, SurveyClipKind::kStill,
      {
          {[](auto&) {}, &C::otherConvertedJpeg, "false"},
          {[](auto& f) { f.file.software = "Pictorlab"; }, &C::otherConvertedJpeg, "false"},
          {[](auto& f) { f.file.software = "Other"; }, &C::otherConvertedJpeg, "true"},
          {[](auto& f) { f.file.isMakerFile = false; }, &C::otherConvertedJpeg, "true"},
          {[](auto& f) { f.file.isMakerFile = false, f.file.hasLensCalibration = true; },
           &C::otherConvertedJpeg, "false"},
          {[](auto& f) { f.still.makerStillFlag = true; }, &C::shootingType, "CameraDlusJPG"},
          {[](auto& f) { f.still.vrClearSetting = 0; }, &C::vrClearMode, "None"},
          {[](auto& f) { f.still.vrClearSetting = 0, f.still.hasVrClearSetting = true; },
           &C::vrClearMode, "Off"},
      });
}

}  // namespace
}  // namespace vyr
