#pragma once

#include <cstdint>

#include "abi/fourcc.h"

namespace vyr {

// What a clip file is, by its extension.
enum class MediaFileKind : FourCC {
  kNone = 0,
  kMp4 = BoxCode("MP4 "),
  kJpeg = BoxCode("JPEG"),
  kPzm = BoxCode("PZM "),  // a RAW movie
};

// The major brand of a movie.
enum class BrandKind : int32_t {
  kPzm = -1,
  kOther = 0,  // also every still
  kMp42 = 1,
  kGhvc = 2,
};

enum class LensType : uint32_t {
  kUnknown = 0,
  kDualWide = 1,
  kDualCompact = 2,
  kDualScreen = 3,  // a narrow pair whose picture is shown on a virtual flat screen
  kSingle = 101,
};

// The dual lenses whose picture is shown as it is, not on a virtual screen.
constexpr bool IsDualFisheye(LensType lens) {
  return lens == LensType::kDualWide || lens == LensType::kDualCompact;
}

// The maker's identifier of a camera model; 0 is "not recognised".
using CameraModelId = uint32_t;

// Models with bit 30 set form the studio line, which several rules single out.
constexpr bool IsStudioModel(CameraModelId model) { return (model & 0x40000000) != 0; }

// The way a picture was recorded; a key of the capability tables.
enum class CaptureFormatClass : int32_t {
  kNone = 0,
  kMovie = 1,
  kTimeLapse = 2,
  kRawMovie = 3,
  kStill = 4,
  kSpecialMovie = 5,  // has the sizes of kMovie wherever the tables give it none of its own
};

}  // namespace vyr
