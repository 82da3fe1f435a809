/*
 * Appends the display items of a movie to the caller's list, in the order in which they are
 * pushed. AddMovieDisplayItems first settles one timecode base and uses it for the duration and
 * for the first and last timecode, so that all three count alike. AddMakerValueDisplayItems turns
 * the texts of a maker value manager into items; that manager must have been read before, or it
 * has no texts to give.
 */
#include <string>

#include "clipinfo/display_items.h"
#include "clipinfo/timecode.h"
#include "container/byte_reader.h"
#include "container/codes.h"
#include "foundation/debug_print.h"
#include "platform/system.h"
#include "platform/text.h"

namespace vyr {
namespace {

using enum eDisplayInformationID;

// Rates are counted in thousandths of a frame; the NTSC family divides by 1001 instead.
constexpr uint32_t kRateScale = 1000;
constexpr uint32_t kNtscRateScale = 1001;
constexpr uint32_t kFilmTimeScale = 24000;

struct TimecodeBase {
  uint32_t rate;
  uint32_t flags;
};

// A timecode track decides rate and flags if there is one. Otherwise they come from the video:
// 30000 with a delta of 1001 gives 30 and drop-frame, while 24000 with 1001 gives 24 without it.
TimecodeBase TimecodeBaseOf(const ClipContents& clip) {
  if (clip.timecode.Exists()) return {clip.timecode.framesPerSecond, clip.timecode.timecodeFlags};
  const BasicVideoInfo& video = clip.video;
  const bool dropFrame = video.sampleDelta == kNtscRateScale && video.timeScale != kFilmTimeScale;
  return {video.timeScale / kRateScale, dropFrame ? kTimecodeDropFrame : 0};
}

// Empty for a rate that has no timecode.
std::u16string TimecodeText(uint32_t frameNumber, const TimecodeBase& base) {
  // Where this gives no timecode the caller still adds its item, with an empty text.
  const std::optional<Timecode> timecode = FramesToTimecode(frameNumber, base.rate, base.flags);
  return timecode ? platform::ToUtf16(FormatTimecodeText(*timecode)) : u"";
}

const char16_t* AudioFormatText(FourCC format) {
  switch (format) {
    case kAacFormat:
      return u"AAC";
    case kTwosFormat:
    case kIn24Format:
    case kIpcmFormat:
      return u"LPCM";
    default:
      return u"Unknown";
  }
}

// The nominal rate in whole frames.
std::u16string CaptureRateText(const BasicVideoInfo& video) {
  // With either of these bits set, a dash is shown whatever the stored rate is.
  if (video.RecordingWord0ABit(6) || video.RecordingWord0ABit(7)) return u"-";
  // Must come before the remainder and the division below, which a zero scale would break.
  if (video.captureRate == 0 || video.captureScale == 0) return u"-";
  // Replacing 1001 by 1000 gives the nominal rate: 30000 over 1001 shows 30, where a plain integer
  // division would give 29.
  const uint32_t scale = video.captureScale == kNtscRateScale ? kRateScale : video.captureScale;
  // A rate that is not whole is only logged, and the text drops the fraction: 12500 over 1000
  // shows 12.
  if (video.captureRate % scale != 0) {
    DebugPrint("Warning : captureRate=%u, captureScale=%u \n", video.captureRate, scale);
  }
  return platform::ToUtf16(std::to_string(video.captureRate / scale));
}

}  // namespace

void AddMovieDisplayItems(const ClipContents& clip, DisplayItemList& items) {
  const BasicVideoInfo& video = clip.video;
  const TimecodeBase base = TimecodeBaseOf(clip);
  items.push_back({kDuration, TimecodeText(video.sampleCount, base)});
  if (const BasicTimecodeInfo& track = clip.timecode; track.Exists()) {
    // The track stores its timecodes as frame numbers, so they go through the same conversion as
    // the duration.
    items.push_back({kFirstTimecode, TimecodeText(ByteReader(track.firstTimecode).U32(), base)});
    items.push_back({kLastTimecode, TimecodeText(ByteReader(track.lastTimecode).U32(), base)});
    items.push_back({kDropFrame, base.flags & kTimecodeDropFrame ? u"DF" : u"NDF"});
  }
  // Only the first track is shown; the test is needed because front() must not be called on an
  // empty list.
  if (!clip.audioTracks.empty()) {
    items.push_back({kAudioFormat, AudioFormatText(clip.audioTracks.front().formatCode)});
  }
  if (video.hasCaptureRate) items.push_back({kCaptureRate, CaptureRateText(video)});
  // The name is added for user styles alone; other styles get no item here.
  if (IsUserStyle(video.styleCode)) {
    items.push_back({kStyleName, platform::FromAnsiCodePage(video.styleName)});
  }
}

void AddMakerValueDisplayItems(const HulQNPParserMetadataManager& values, DisplayItemList& items) {
  const auto add = [&](eDisplayInformationID id, const HulQNPParserMetadataManager::Text& text) {
    // Only an unset text is left out. One that is set but empty, such as the sub-code of a short
    // code text, still makes an item.
    if (text) items.push_back({id, *text});
  };
  add(kIdText, values.GetIdText());
  add(kCodeText, values.GetCodeText());
  add(kFirstText, values.GetFirstText());
  add(kSecondText, values.GetSecondText());
  add(kSubCodeText, values.GetSubCodeText());
}

}  // namespace vyr
