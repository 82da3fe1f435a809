// Settings records as the host stores them: of either version, and perhaps shorter than ours.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "abi/settings_record.h"

namespace vyr {

// Which of the record's fields the user could set.
enum class SettingsLevel : int32_t {
  kAngles = 0,               // version 1, up to the roll angle
  kLensMask = 1,             // version 1, with "No Conversion" and the lens mask
  kSeparateCorrections = 2,  // version 1, with the tilt and roll corrections
  kCurrent = 3,              // version 2
};

// None for an unknown version and for a record too short for its version.
std::optional<SettingsLevel> GetSettingsLevel(uint32_t size, int32_t version);

// Whether one "Automatic Horizontal Correction" stands in for the tilt and roll corrections.
bool UsesAutomaticHorizontalCorrection(uint32_t size, int32_t version);

// Copies a stored record, reading no further than its own size and `length`. The fields it lacks
// are 0, and its size is what could be read. None unless the record has a SettingsLevel.
std::optional<VRSettingsRecord> ReadStoredSettings(const void* stored, size_t length = SIZE_MAX);

// Writes the user's settings into a stored record, as far as it has fields for them. Its header and
// its calibration stay as they are.
void WriteUserSettings(const VRSettingsRecord& settings, void* stored);

}  // namespace vyr
