/*
 * Judges one clip against the camera, lens and format tables and collects the reasons against it
 * in the caller's set. AddStillReasons and AddMovieReasons each build a RecordingFormat from the
 * clip, run the shared checks on it and then their own. A failed check does not end the run,
 * except for a movie with camera model 0, so one clip can gather several codes. The set folds
 * repeats of a code into one.
 */
#include "clipinfo/support_rules.h"

#include <algorithm>

#include "clipinfo/capabilities.h"
#include "clipinfo/movie_format_rules.h"

namespace vyr {
namespace {

using enum UnsupportReasonCode;

// Picks the code for a lens that AddLensReasons has found not to fit the model; a pair without a
// code of its own ends at kNotSupported.
UnsupportReasonCode WrongLensReason(CameraModelId model, LensType lensType) {
  if (ModelHasLensType1(model)) {
    if (lensType == LensType::kDualCompact) return kCompactLensOnWideCamera;
    if (lensType == LensType::kDualScreen) return kScreenLensOnWideCamera;
  } else if (ModelHasLensType2(model) && lensType == LensType::kDualWide) {
    return kWideLensOnCompactCamera;
  }
  return kNotSupported;
}

void AddLensReasons(const BasicFileInfo& file, const RecordingFormat& format,
                    UnsupportReasonSet& reasons) {
  if (!ModelHasLensType(format.model, format.lensType)) {
    reasons.insert(WrongLensReason(format.model, format.lensType));
    // Added beside the reason above, so a known lens on the wrong camera gives two codes.
    if (AnyModelHasLensType(format.lensType)) reasons.insert(kLensNotPaired);
  } else if (!file.hasLensCalibration && !GetSensorAreaForImage(format)) {
    // There is nothing to make a default calibration from.
    reasons.insert(kNotSupported);
  }
}

bool IsMn0001_57Accepted(std::optional<uint16_t> value, const RecordingFormat& format) {
  // An absent value and 0xFFFF are not held against the clip.
  if (!value || *value == 0xFFFF) return true;
  if (format.model == Reason2ModelId && format.lensType == LensType::kDualScreen) {
    return *value == 1;
  }
  return *value == 0 || *value == 3;
}

void AddSharedReasons(const ClipContents& clip, const RecordingFormat& format,
                      UnsupportReasonSet& reasons) {
  const MakerNoteValues& note = clip.makerNote;
  if (clip.file.make != kMakerName || note.mn4023Unsupported || note.mn402BUnsupported) {
    reasons.insert(kNotSupported);
  }
  AddLensReasons(clip.file, format, reasons);
  if (!IsMn0001_57Accepted(note.mn0001_57, format)) reasons.insert(kMn0001_57Value);
}

bool IsRecordingModeAllowed(const BasicVideoInfo& video) {
  const CameraLensPair pair = {video.cameraModelId, video.lensType};
  // With bit 0 clear any camera and lens will do; with it set the pair must stand in
  // RecordingPairTable.
  return !video.RecordingWord0ABit(0) || std::ranges::count(RecordingPairTable, pair) != 0;
}

bool IsPictureListed(const RecordingFormat& format) {
  return IsSupportedByRateTable(format) || IsSizeInCapabilityTable(format);
}

}  // namespace

void AddStillReasons(const ClipContents& clip, UnsupportReasonSet& reasons) {
  const RecordingFormat format = StillRecordingFormat(clip.file, clip.still);
  AddSharedReasons(clip, format, reasons);
  // Without a calibration a known sensor area is enough, and the picture tables are not asked.
  const bool listed = clip.file.hasLensCalibration ? IsPictureListed(format)
                                                   : GetSensorAreaForImage(format).has_value();
  if (!listed) reasons.insert(kNotSupported);
}

void AddMovieReasons(const ClipContents& clip, const std::u16string& path,
                     UnsupportReasonSet& reasons) {
  if (clip.file.cameraModelId == 0) {
    reasons.insert(kNotSupported);
    return;
  }
  const RecordingFormat format = MovieRecordingFormat(clip.file, clip.video);
  AddSharedReasons(clip, format, reasons);
  if (clip.makerNote.mn0093_38.value_or(0) != 0) reasons.insert(kMn0093_38Set);

  // The chain stops at the first check that fails, so HasRecordedSize, the one check that is given
  // the path, runs only for an allowed mode and a listed picture.
  const bool supported = IsRecordingModeAllowed(clip.video) && IsPictureListed(format) &&
                         HasRecordedSize(clip, path) && HasExpectedCompressor(clip) &&
                         HasSupportedVideo(clip) && HasSupportedAudio(clip);
  if (!supported) reasons.insert(kNotSupported);
}

}  // namespace vyr
