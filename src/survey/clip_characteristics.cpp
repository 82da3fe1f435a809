/*
 * Turns the facts read from a clip into the texts that the survey reports. DescribeClip fills the
 * parts common to all clips, then branches: a still gets a fixed duration and a conversion flag, a
 * movie gets its timing, transfer and audio details. Constant tables translate codes into names,
 * and a code without a row mostly becomes an empty text. Nothing here keeps state; the result
 * depends only on the facts, the clip kind and, for camera texts, the system's code page.
 */
#include "survey/clip_characteristics.h"

#include <algorithm>

#include "clipinfo/code_table.h"
#include "platform/system.h"
#include "platform/text.h"

namespace vyr {
namespace {

using NameRow = CodeRow<const char*>;

constexpr NameRow kCodecNames[] = {{BoxCode("avc1"), "H.264"},
                                   {BoxCode("hvc1"), "HEVC"},
                                   {BoxCode("PZAW"), "Quarle2"},
                                   {BoxCode("jpeg"), "JPEG"}};
constexpr NameRow kChromaNames[] = {{1, "YUV420"}, {2, "YUV422"}};
constexpr NameRow kAudioNames[] = {{BoxCode("in24"), "PCM"},
                                   {BoxCode("ipcm"), "PCM"},
                                   {BoxCode("twos"), "PCM"},
                                   {BoxCode("mp4a"), "AAC"}};
constexpr NameRow kCompressionNames[] = {{0, "All-I"}, {2, "IPB"}};
constexpr uint16_t kNoVrClearSetting = 0xFFFF;
// The "None" row is reached through the marker that VrClearSetting answers when the clip has no
// setting. A setting with any other unlisted value becomes "Other".
constexpr NameRow kVrClearNames[] = {{0, "Off"}, {1, "On"}, {kNoVrClearSetting, "None"}};

struct TransferNames {
  TransferClass transfer;
  const char* qlogType;
  const char* hdrType;
};
constexpr char kOff[] = "OFF";
// A row names the transfer in one family and says OFF for the other, so a clip is never reported
// as both QLOG and HDR.
constexpr TransferNames kTransferNames[] = {
    {TransferClass::kQlog1, "QLOG1", kOff}, {TransferClass::kQlog2, "QLOG2", kOff},
    {TransferClass::kQlog3, "QLOG3", kOff}, {TransferClass::kPq, kOff, "HDR PQ"},
    {TransferClass::kHlg, kOff, "HDR HLG"},
};

struct FrameRateName {
  uint32_t timeScale;
  uint32_t sampleDelta;
  std::string_view name;
};
constexpr FrameRateName kFrameRateNames[] = {
    {24000, 1001, "23.976fps"}, {24000, 1000, "24.0fps"},    {25000, 1000, "25.0fps"},
    {30000, 1001, "29.97fps"},  {50000, 1000, "50.0fps"},    {60000, 1001, "59.94fps"},
    {100000, 1000, "100.0fps"}, {120000, 1001, "119.88fps"},
};

constexpr int kTimeLapseBit = 6;
constexpr std::string_view kMakerSoftware = "Pictorlab";

const char* TrueOrFalse(bool value) { return value ? "true" : "false"; }

bool IsMp4(const ClipFacts& facts) { return facts.file.fileKind == MediaFileKind::kMp4; }

// Takes either the still or the video facts, as both have a width, a height and a format code.
void DescribeFormat(ClipCharacteristics& clip, const auto& picture) {
  clip.videoSize = std::to_string(picture.width) + 'x' + std::to_string(picture.height);
  clip.videoCodec = LookUpCode(kCodecNames, picture.formatCode).value_or("");
}

// Still facts go first and use fixed sampling, depth and range texts. For video, only an MP4 fills
// in sampling and range; other files leave them empty and report "0bit".
void DescribePicture(ClipCharacteristics& clip, const ClipFacts& facts) {
  if (facts.still.present) {
    DescribeFormat(clip, facts.still);
    clip.videoColorSampling = "YUV422";
    clip.videoBitDepth = "8bit";
    clip.videoRange = "Full Range";
    return;
  }
  const BasicVideoInfo& video = facts.video;
  DescribeFormat(clip, video);
  // The facts hold the depth less 8, so a stored 2 gives "10bit".
  clip.videoBitDepth = std::to_string(IsMp4(facts) ? video.lumaBitDepthMinus8 + 8 : 0) + "bit";
  if (!IsMp4(facts)) return;
  clip.videoColorSampling = LookUpCode(kChromaNames, video.chromaFormat).value_or("");
  clip.videoRange = video.fullRange ? "Full Range" : "Video Range";
}

void DescribeMovie(ClipCharacteristics& clip, const BasicVideoInfo& video) {
  // A time scale of 0 would divide by zero; the duration then stays 0.
  if (video.timeScale != 0) {
    // Widened before multiplying, as the product can pass 32 bits. 1800 samples of 1001 at a scale
    // of 30000 give 60.06, cut to 60 seconds.
    const uint64_t seconds = uint64_t{video.sampleCount} * video.sampleDelta / video.timeScale;
    // The limit keeps the signed result from turning negative.
    clip.videoTime = static_cast<int64_t>(std::min<uint64_t>(seconds, INT64_MAX));
  }
  clip.videoFps = GetFrameRateName(video.timeScale, video.sampleDelta);
  const auto names =
      std::ranges::find(kTransferNames, video.GetTransferClass(), &TransferNames::transfer);
  const bool named = names != std::end(kTransferNames);
  clip.qlogType = named ? names->qlogType : kOff;
  clip.hdrType = named ? names->hdrType : kOff;
}

// The type is reported for every movie, but rate, depth and channels only when `isServed`;
// otherwise they stay empty.
void DescribeAudio(ClipCharacteristics& clip, const ClipFacts& facts, bool isServed) {
  const BasicAudioInfo& audio = facts.firstAudio;
  clip.audioType = facts.audioTrackCount == 0
                       ? "NoAudio"
                       : LookUpCode(kAudioNames, audio.formatCode).value_or("");
  if (!isServed) return;
  clip.audioHz = std::to_string(audio.sampleRate) + "Hz";
  clip.audioBits = std::to_string(audio.bitsPerSample) + "bit";
  // Every track is counted with the first one's channels: four mono tracks give "4ch".
  clip.audioChannels = std::to_string(audio.channelCount * facts.audioTrackCount) + "ch";
}

// Only a JPEG without lens calibration can count as converted. It then needs either a software
// name other than the maker's or no sign of being a maker file; a maker file with no software name
// doesn't count.
bool WasConvertedByOtherSoftware(const BasicFileInfo& file) {
  const bool otherSoftware = !file.software.empty() && file.software != kMakerSoftware;
  return !file.hasLensCalibration && file.fileKind == MediaFileKind::kJpeg &&
         (otherSoftware || !file.isMakerFile);
}

// The order decides: the time-lapse bit wins over the compression name, and a compression value
// without a name falls through to the still check. A clip that meets none of these gives an empty
// text.
const char* ShootingType(const ClipFacts& facts) {
  if (IsMp4(facts) && facts.video.RecordingWord09Bit(kTimeLapseBit)) return "Time-lapse movie";
  if (IsMp4(facts) && facts.video.hasMn4026_4) {
    if (const auto name = LookUpCode(kCompressionNames, facts.video.mn4026_4)) return *name;
  }
  if (!facts.still.present) return "";
  return facts.still.makerStillFlag ? "CameraDlusJPG" : "JPG";
}

// The clip's texts come in the system's code page; a message is UTF-8.
std::string FromSystemText(std::string_view text) {
  return platform::ToUtf8(platform::FromAnsiCodePage(text));
}

// The video's setting takes precedence over the still's.
uint16_t VrClearSetting(const ClipFacts& facts) {
  if (facts.video.Exists() && facts.video.hasVrClearSetting) return facts.video.vrClearSetting;
  if (facts.still.present && facts.still.hasVrClearSetting) return facts.still.vrClearSetting;
  return kNoVrClearSetting;
}

}  // namespace

ClipCharacteristics DescribeClip(const ClipFacts& facts, SurveyClipKind kind) {
  ClipCharacteristics clip;
  clip.cameraName = FromSystemText(facts.file.model);
  clip.lensName = FromSystemText(facts.file.lensName);
  clip.cameraSerialNumber = FromSystemText(facts.file.bodySerial);
  clip.lensSerialNumber = FromSystemText(facts.file.lensSerial);
  clip.hasLensMeta = TrueOrFalse(facts.file.hasLensCalibration);
  clip.exifSoftware = FromSystemText(facts.file.software);
  clip.shootingType = ShootingType(facts);
  clip.vrClearMode = LookUpCode(kVrClearNames, VrClearSetting(facts)).value_or("Other");
  DescribePicture(clip, facts);
  if (kind == SurveyClipKind::kStill) {
    clip.videoTime = 1;
    clip.otherConvertedJpeg = TrueOrFalse(WasConvertedByOtherSoftware(facts.file));
  } else {
    DescribeMovie(clip, facts.video);
    DescribeAudio(clip, facts, kind == SurveyClipKind::kMovieWithAudio);
  }
  return clip;
}

// Both numbers must match a row exactly. 24000 and 1001 give "23.976fps", while the equal ratio of
// 48000 and 2002 gives an empty name.
std::string_view GetFrameRateName(uint32_t timeScale, uint32_t sampleDelta) {
  for (const FrameRateName& rate : kFrameRateNames) {
    if (rate.timeScale == timeScale && rate.sampleDelta == sampleDelta) return rate.name;
  }
  return {};
}

}  // namespace vyr
