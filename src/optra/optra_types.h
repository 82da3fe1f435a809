// The small records that travel through the engine's interfaces.
#pragma once

#include <cstdint>

#include "foundation/pixel_format.h"
#include "optra/output_layout.h"

namespace vyr {

// The frame tag of a picture that is not a frame of a movie.
inline constexpr int64_t kNoFrameTag = -1;

template <typename Unit>
struct PanTiltRoll {
  Unit pan{};
  Unit tilt{};
  Unit roll{};

  bool operator==(const PanTiltRoll&) const = default;
};

// Row bytes of 0 stand for tightly packed rows.
constexpr int RowBytesOrPacked(int rowBytes, EPixelFormat format, int width) {
  return rowBytes != 0 ? rowBytes : static_cast<int>(MinimumRowBytes(format, width));
}

struct InputGeometry {
  int width = 0;
  int height = 0;
  int rowBytes = 0;
};

struct OutputSettings {
  EOutputMode mode = EOutputMode::kDualEquirect;
  int width = 0;
  int height = 0;
  int rowBytes = 0;
  ELayout layout = ELayout::kSideBySide;
};

// A position in the source picture; whole numbers fall on pixel centres.
struct PixelPosition {
  double x = 0;
  double y = 0;
};

// One picture of the no-conversion preview: every `step`th pixel of the source.
struct PreviewRequest {
  EPixelFormat format = EPixelFormat::kNone;  // RGB24, YUY2 or v216.
  const void* source = nullptr;
  int sourceWidth = 0;
  int sourceHeight = 0;
  int sourceRowBytes = 0;
  void* destination = nullptr;
  int step = 0;
  int width = 0;
  int height = 0;
  int rowBytes = 0;
};

enum class ECalibrationSource : int32_t { kNone = 0, kMakerNote = 1, kDefaults = 2 };

// Time spent, in ticks of the performance counter, over `count` transforms.
struct TimingRecord {
  int64_t totalTicks = 0;
  int64_t count = 0;
};

struct EngineTiming {
  TimingRecord first;  // Always zero.
  TimingRecord transforms;
};

}  // namespace vyr
