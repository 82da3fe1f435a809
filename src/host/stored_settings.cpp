/*
 * Reads and updates settings records whose version and length vary. The header's size and version
 * are first turned into a level, and the level fixes how many bytes are copied. Both directions
 * therefore stop at the end of a field that the record has.
 */
#include "host/stored_settings.h"

#include <algorithm>
#include <cstring>

namespace vyr {
namespace {

constexpr size_t kHeaderSize = offsetof(VRSettingsRecord, calibration);
constexpr size_t kUserSettingsOffset = offsetof(VRSettingsRecord, parallaxCorrection);

// Where the last field of a record of this level ends.
size_t EndOfFields(SettingsLevel level) {
  if (level == SettingsLevel::kAngles) return kSettingsSizeToRoll;
  if (level == SettingsLevel::kLensMask) return kSettingsSizeToLensMask;
  return kSettingsSize;
}

VRSettingsRecord ReadFirstBytes(const void* stored, size_t count) {
  VRSettingsRecord record;
  std::memcpy(static_cast<void*>(&record), stored, count);
  return record;
}

}  // namespace

// The sizes are tested from the longest down, since a long record also meets the shorter limits.
// Version 2 has only the full layout, so a short record of it gets no level.
std::optional<SettingsLevel> GetSettingsLevel(uint32_t size, int32_t version) {
  if (version == kSettingsVersion2 && size >= kSettingsSize) return SettingsLevel::kCurrent;
  if (version != kSettingsVersion1) return std::nullopt;
  if (size >= kSettingsSize) return SettingsLevel::kSeparateCorrections;
  if (size >= kSettingsSizeToLensMask) return SettingsLevel::kLensMask;
  if (size >= kSettingsSizeToRoll) return SettingsLevel::kAngles;
  return std::nullopt;
}

// The sizes must match exactly here: a version 1 record with a length between these two has the
// level kAngles, yet the answer is false.
bool UsesAutomaticHorizontalCorrection(uint32_t size, int32_t version) {
  return version == kSettingsVersion1 &&
         (size == kSettingsSizeToRoll || size == kSettingsSizeToLensMask);
}

std::optional<VRSettingsRecord> ReadStoredSettings(const void* stored, size_t length) {
  if (!stored || length < kHeaderSize) return std::nullopt;
  const VRSettingsRecord header = ReadFirstBytes(stored, kHeaderSize);
  // A header that claims 500 bytes where only 300 were given counts as 300, and the level follows
  // from that.
  const auto size = static_cast<uint32_t>(std::min<size_t>(header.size, length));
  const auto level = GetSettingsLevel(size, header.version);
  if (!level) return std::nullopt;

  VRSettingsRecord record = ReadFirstBytes(stored, EndOfFields(*level));
  record.size = size;
  return record;
}

// Needs a record that is really as long as its header says, as no length is passed to check it
// against. Without a level nothing is written.
void WriteUserSettings(const VRSettingsRecord& settings, void* stored) {
  const VRSettingsRecord header = ReadFirstBytes(stored, kHeaderSize);
  const auto level = GetSettingsLevel(header.size, header.version);
  if (!level) return;
  std::memcpy(static_cast<uint8_t*>(stored) + kUserSettingsOffset,
              reinterpret_cast<const uint8_t*>(&settings) + kUserSettingsOffset,
              EndOfFields(*level) - kUserSettingsOffset);
}

}  // namespace vyr
