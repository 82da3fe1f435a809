#pragma once

#include <memory>
#include <optional>
#include <string>

#include "clipinfo/clip_kinds.h"
#include "clipinfo/optra_record.h"
#include "foundation/pixel_format.h"
#include "optra/calibration/alignra_loader.h"
#include "optra/calibration/calib_param.h"
#include "optra/calibration/settings_files.h"

namespace vyr {

// One picture of a clip, offered for calibration.
struct CalibRequest {
  OPTRA_T record = {};  // The clip's calibration as read, without the user's settings.
  CameraModelId cameraModelId = 0;
  LensType lensType = LensType::kUnknown;
  CalibImage picture;          // A stride of 0 stands for rows without padding.
  bool lastCandidate = false;  // No further picture of the clip will be offered.

  int64_t Stride() const { return picture.stride != 0 ? picture.stride : PackedStride(); }
  int64_t PackedStride() const { return MinimumRowBytes(EPixelFormat::kRgb24, picture.width); }
};

// The calibration library, ready to run. Several runs may be under way at once.
class AlignraLib {
 public:
  // Clears stale files out of the work folder, loads the library and writes its settings documents.
  static std::shared_ptr<AlignraLib> Start(const std::u16string& libraryPath);

  explicit AlignraLib(const AlignraLibLoader& loader) : m_loader(loader) {}

  // One run, on the calling thread. Answers the calibrated record, whose values are unchecked, or
  // none; `status` says why. The parameter files are gone afterwards.
  std::optional<OPTRA_T> RunAlignraCalib(const CalibRequest& request, CalibParamStatus& status);

 private:
  OPTRA_T InputRecord(OPTRA_T record) const;

  const AlignraLibLoader m_loader;
  SettingsFiles m_settingsFiles;
};

}  // namespace vyr
