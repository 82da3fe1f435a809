// Lenses, pictures and engines for the engine's tests.
#pragma once

#include <memory>
#include <vector>

#include "optra/optra_impl.h"
#include "tests/support/noise_bytes.h"

namespace vyr::test {

using Bytes = std::vector<uint8_t>;

// What a destination holds before it is rendered into.
inline constexpr uint8_t kUnwritten = 0xA5;

inline constexpr double kTestPitch = 10'000;  // Nanometres per pixel.
inline constexpr double kTestFovDegrees = 190;

// A lens without distortion whose circles are as high as the picture. As in a camera, the left
// eye's lies in the right half.
inline OPTRA_T IdealRecord(LensType lens, PictureSize size) {
  OPTRA_T record{};
  record.PIX_input_width = size.width;
  record.PIX_input_height = size.height;
  record.AOV_input_width = size.width * kTestPitch;
  record.AOV_input_height = size.height * kTestPitch;
  record.left_img_c_center_X = lens == LensType::kSingle ? 0 : record.AOV_input_width / 4;
  record.right_img_c_center_X = -record.left_img_c_center_X;
  record.img_c_diameter = record.AOV_input_height;
  record.FOV = kTestFovDegrees * 1000;
  record.left_eye_magnify_v = record.left_eye_magnify_h = kUnitMagnification;
  record.right_eye_magnify_v = record.right_eye_magnify_h = kUnitMagnification;
  record.projection_FOV = 100'000;
  record.offset_parallax = 30;
  record.screen_dist = 1000;
  record.screen_size_X = record.screen_size_Y = 1800;
  return record;
}

inline ClipOptics ClipWith(LensType lens, const OPTRA_T& record) {
  ClipOptics clip;
  clip.file.lensType = lens;
  clip.record = record;
  clip.calibrationSource = ECalibrationSource::kMakerNote;
  return clip;
}

inline ClipOptics IdealClip(LensType lens = LensType::kDualWide, PictureSize size = {128, 64}) {
  return ClipWith(lens, IdealRecord(lens, size));
}

inline std::unique_ptr<KroOptraImpl> MakeEngine(ClipOptics clip = IdealClip()) {
  constexpr uint32_t kWorkers = 3;
  InitOptraSIMD();
  return std::make_unique<KroOptraImpl>(std::move(clip), kWorkers, kWorkers);
}

}  // namespace vyr::test
