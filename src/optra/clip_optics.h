// What an engine learns from its clip, once.
#pragma once

#include <optional>
#include <string>

#include "clipinfo/clip_records.h"
#include "clipinfo/optra_record.h"
#include "optra/optra_types.h"

namespace vyr {

struct CalibrationIndexPair {
  uint16_t first = 0;
  uint16_t second = 0;
};

struct ClipOptics {
  std::u16string path;
  MediaFileKind fileKind = MediaFileKind::kNone;
  BasicFileInfo file;
  BasicVideoInfo video;
  BasicStillInfo still;
  std::optional<CalibrationIndexPair> calibrationIndexes;
  OPTRA_T record{};  // All zero when there is no calibration.
  ECalibrationSource calibrationSource = ECalibrationSource::kNone;
};

// Fills in the description of the clip at `clip.path`. False, changing nothing, unless it opens and
// is supported.
bool ReadClipInfo(ClipOptics& clip);

// The description and the lens calibration: the maker note's or, failing that, the defaults.
// Whatever cannot be read stays empty.
ClipOptics ReadClipOptics(const std::u16string& path);

}  // namespace vyr
