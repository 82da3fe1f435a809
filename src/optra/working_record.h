// The user's settings, and the calibration record with them written in.
#pragma once

#include <optional>

#include "clipinfo/clip_kinds.h"
#include "clipinfo/optra_record.h"
#include "optra/calibration/calib_param.h"
#include "optra/optra_types.h"

namespace vyr {

struct OptraSettings {
  PictureSize input;
  PictureSize output;
  EOutputMode mode = EOutputMode::kDualEquirect;
  ELayout layout = ELayout::kSideBySide;
  std::optional<ParallaxCalibParam> calibOverride;
  bool parallaxCorrection = true;
  bool tiltCorrection = false;
  bool rollCorrection = false;
  bool lensMask = false;
  PanTiltRoll<int> manualTenths;  // Of a degree.
};

// The record with the calibration override, when there is one and the correction is on.
OPTRA_T WithParallaxCorrection(OPTRA_T record, const OptraSettings& settings);

// The record that the projections work from; its derived fields are not filled.
OPTRA_T MakeWorkingRecord(const OPTRA_T& asRead, LensType lensType, const OptraSettings& settings);

}  // namespace vyr
