/*
 * Collects a clip's description and its lens calibration. The description comes first because both
 * calibration steps use what it fills in: the lens type and, for a single lens, the index pair. A
 * calibration in the clip itself wins over the defaults.
 */
#include "optra/clip_optics.h"

#include "clipinfo/default_calibration.h"
#include "clipinfo/information_manager.h"
#include "clipinfo/jqv_parser.h"

namespace vyr {
namespace {

bool ReadMakerNoteCalibration(ClipOptics& clip) {
  const auto parser = CreateJQVParser(clip.path);
  if (!parser || !parser->GetLensCalibration(&clip.record)) return false;
  ApplyLensTypeParams(clip.record, clip.file.lensType);
  return true;
}

bool MakeDefaultCalibration(ClipOptics& clip) {
  if (clip.file.lensType != LensType::kSingle) return MakeDefaultCalibParam(clip.path, clip.record);
  // A single lens without an index pair takes index 0.
  const uint16_t index = clip.calibrationIndexes ? clip.calibrationIndexes->first : 0;
  return MakeDefaultCalibParamIndexed(clip.path, index, clip.record);
}

}  // namespace

bool ReadClipInfo(ClipOptics& clip) {
  const auto manager = CreateInformationManager(clip.path);
  // Every refusal comes before the first assignment, so a failed call leaves the clip untouched.
  if (!manager || !manager->Open() || !manager->CheckSupported()) return false;
  clip.file = manager->GetFileInfo();
  clip.video = manager->GetVideoInfo();
  clip.still = manager->GetStillInfo();
  int16_t first = 0;
  uint16_t second = 0;
  if (manager->GetCalibrationIndexPair(first, second)) {
    // The cast keeps the bits of a negative first index: -1 becomes 65535.
    clip.calibrationIndexes = {static_cast<uint16_t>(first), second};
  }
  return true;
}

ClipOptics ReadClipOptics(const std::u16string& path) {
  ClipOptics clip;
  clip.path = path;
  clip.fileKind = GetFileKindFromExtension(path);
  // The result is ignored on purpose: a clip that cannot be described still gets its try at a
  // calibration, with the fields at their initial values.
  ReadClipInfo(clip);
  if (ReadMakerNoteCalibration(clip)) {
    clip.calibrationSource = ECalibrationSource::kMakerNote;
  } else if (MakeDefaultCalibration(clip)) {
    clip.calibrationSource = ECalibrationSource::kDefaults;
  }
  return clip;
}

}  // namespace vyr
