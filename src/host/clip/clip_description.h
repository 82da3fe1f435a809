// What an opened clip is, as far as the importer and the frame path need to know.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "abi/fourcc.h"
#include "optra/output_layout.h"

namespace vyr {

// What the sources deliver.
inline constexpr FourCC kYuy2Pixels = PixelCode("YUY2");
inline constexpr FourCC kV216Pixels = PixelCode("v216");
inline constexpr FourCC kRgb24Pixels = PixelCode("R24P");
inline constexpr int32_t kRgb24BytesPerPixel = 3;
// What the LUT library takes, for a calibration.
inline constexpr FourCC kNv12Pixels = PixelCode("NV12");
inline constexpr FourCC kX210Pixels = PixelCode("X210");
// What the host gets in place of 'v216' and 'R24P'.
inline constexpr FourCC kV210Pixels = PixelCode("v210");
inline constexpr FourCC kXrgbPixels = PixelCode("xrgb");

enum class ClipKind { kNone, kMovie, kStill };

// In the codes of ITU-T H.273.
struct ClipColour {
  static constexpr uint16_t kUnspecified = 2;

  uint16_t primaries = kUnspecified;
  uint16_t transfer = kUnspecified;
  uint16_t matrix = kUnspecified;
  bool fullRange = false;
};

struct ClipLens {
  bool hasCalibration = false;  // in the maker note
  bool isType3 = false;
  bool isSingle = false;
};

// The sound as the host gets it.
struct ClipSound {
  int32_t channels = 0;
  float sampleRate = 0;
  int64_t totalSamples = 0;

  bool operator==(const ClipSound&) const = default;
};

// The sizes offered to the host are the full one over these.
inline constexpr std::array<int32_t, 5> kScaleDivisors = {1, 2, 4, 8, 16};

struct ClipDescription {
  bool HasPicture() const { return kind != ClipKind::kNone; }

  // The size for kScaleDivisors[index]: one square for each eye. None when it would be too small.
  std::optional<PictureSize> GetOutputSize(size_t index = 0) const;

  // The divisor of the offered size that has this width, if there is one.
  std::optional<int32_t> GetScaleDivisor(int32_t width) const;

  // The pixel format of the host's frames.
  FourCC GetOutputFourCC() const;

  ClipKind kind = ClipKind::kNone;
  FourCC codec = 0;  // 'avc1', 'hvc1' or 'jpeg'
  int32_t bitDepth = 0;
  PictureSize sourceSize;
  FourCC sourceFourCC = 0;  // rows follow each other without gaps
  int32_t frameCount = 0;
  int32_t sampleDelta = 0;
  int32_t timeScale = 0;
  ClipColour colour;
  uint32_t stillColorSpace = 0;
  ClipLens lens;
  std::optional<ClipSound> sound;  // only when it can be served
};

}  // namespace vyr
