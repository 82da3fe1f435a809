// The records that travel between the importer and the effect through the host. The host stores
// the settings record in its project files, so these layouts can never change.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vyr {

// The outcome of a clip's automatic parallax calibration.
struct CalibrationResult {
  int32_t valid = 0;      // 1 when the values were produced
  int32_t lensClass = 0;  // the lens class they were made for
  // Left x0, left y0, right x0, right y0, left lambda, left psi, right lambda, right psi.
  std::array<double, 8> values{};

  bool operator==(const CalibrationResult&) const = default;
};
static_assert(offsetof(CalibrationResult, values) == 8 && sizeof(CalibrationResult) == 72);

// The sizes that a settings record comes in; the shorter two only in version 1.
inline constexpr uint32_t kSettingsSizeToRoll = 112;
inline constexpr uint32_t kSettingsSizeToLensMask = 120;
inline constexpr uint32_t kSettingsSize = 128;

inline constexpr int32_t kSettingsVersion1 = 1;
inline constexpr int32_t kSettingsVersion2 = 2;

// A clip's conversion settings. A switch is on when it is 1; angles are in degrees. The host's copy
// may be shorter than this struct and has no alignment: copy bytes, never cast.
struct VRSettingsRecord {
  uint32_t size = kSettingsSize;
  int32_t version = kSettingsVersion2;
  CalibrationResult calibration;
  int32_t parallaxCorrection = 0;
  int32_t automaticHorizontalCorrection = 0;
  double pan = 0;
  double tilt = 0;
  double roll = 0;
  int32_t noConversion = 0;
  int32_t lensMask = 0;
  int32_t tiltCorrection = 0;
  int32_t rollCorrection = 0;

  bool operator==(const VRSettingsRecord&) const = default;
};
static_assert(offsetof(VRSettingsRecord, calibration) == 8);
static_assert(offsetof(VRSettingsRecord, parallaxCorrection) == 80);
static_assert(offsetof(VRSettingsRecord, pan) == 88);
static_assert(offsetof(VRSettingsRecord, noConversion) == kSettingsSizeToRoll);
static_assert(offsetof(VRSettingsRecord, tiltCorrection) == kSettingsSizeToLensMask);
static_assert(sizeof(VRSettingsRecord) == kSettingsSize);

// What the importer tells the effect about a clip. The initial values mean "nothing is known".
struct SourceSettingsReply {
  int32_t recordSize = 0;
  int32_t recordVersion = 0;
  int32_t hasLensCalibration = -1;  // 1 when the maker note carries lens calibration, else 0
  int32_t isLensType3 = 0;
  int32_t isSingleLens = 0;

  bool operator==(const SourceSettingsReply&) const = default;
};
static_assert(sizeof(SourceSettingsReply) == 20);

}  // namespace vyr
