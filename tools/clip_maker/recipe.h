#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "clipinfo/clip_kinds.h"

namespace vyr::clip_maker {

enum class Format {
  kH264,  // 8-bit 4:2:0
  kHevc,  // 10-bit 4:2:2
  kSrgbStill,
  kAdobeRgbStill,
};

enum class Audio {
  kNone,
  kAac,         // One stereo track.
  kStereoTwos,  // One 16-bit stereo track.
  kMonoTwos,    // Four 16-bit tracks; only the studio camera records them.
  kMonoIpcm,    // Four 24-bit tracks; the movie gets the second brand family.
};

inline constexpr CameraModelId kCameraOne = 0x00010001;
inline constexpr CameraModelId kCameraStudio = 0x40010002;

// How one eye really sits, on top of what the clip says about it. Signs are those of OPTRA_T.
struct EyeError {
  double x = 0;  // Pixels.
  double y = 0;
  double pan = 0;  // Degrees.
  double tilt = 0;
  double roll = 0;
};

// Everything that decides what a clip holds. Equal recipes give equal pictures and sound.
struct Recipe {
  Format format = Format::kH264;
  int width = 640;
  int height = 360;

  int frames = 24;
  int keyInterval = 12;
  int bFrames = 2;
  int crf = 16;  // The encoder's constant rate factor: lower is better and larger.
  bool fullRange = false;
  Audio audio = Audio::kNone;
  int datedYear = 0;  // Other than 0 writes version-1 headers dated 1 January of that year.

  CameraModelId camera = kCameraOne;
  LensType lensType = LensType::kDualWide;
  bool factoryCalibration = true;  // Whether the maker note carries a lens calibration.
  uint16_t calibrationIndex = 0;   // Selects the default calibration of the single lens.

  double tilt = 0;  // Degrees; positive points the camera up.
  double roll = 0;  // Degrees; positive turns it anticlockwise, seen from behind.
  EyeError left = {};
  EyeError right = {};

  double noise = 0;  // Standard deviation of the sensor noise, in 8-bit codes.

  bool IsStill() const { return format == Format::kSrgbStill || format == Format::kAdobeRgbStill; }
  bool IsSingleLens() const { return lensType == LensType::kSingle; }
};

inline constexpr int kLargestSide = 16384;

// Every movie runs at 30000/1001 frames a second.
inline constexpr uint32_t kTimeScale = 30000;
inline constexpr uint32_t kFrameDuration = 1001;

// Reads the options that `RecipeUsage` lists. Throws std::invalid_argument saying what is wrong.
Recipe ParseRecipe(std::span<const std::string_view> arguments);

// The same for options separated by blanks.
Recipe ParseRecipe(std::string_view options);

// One line per option.
std::string RecipeUsage();

}  // namespace vyr::clip_maker
