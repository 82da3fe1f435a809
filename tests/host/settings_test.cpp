/*
 * Checks how settings records of different lengths and versions are read, written and applied to a
 * clip. The records are compared as raw bytes, so a field that is dropped, or written where it
 * should not be, shows up without being named. Buffers are cut to the exact stored length.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "host/clip/applied_settings.h"
#include "host/stored_settings.h"

namespace vyr::test {
namespace {

// The switches and angles are all nonzero, so a field that was left out can be told from one that
// was read.
VRSettingsRecord EverythingOn(uint32_t size, int32_t version) {
  return {size, version, {.valid = 1, .lensClass = 1, .values = {1, 2}}, 1, 1, 1.5, 2.5, 3.5, 1, 1,
          1,    1};
}

// Exactly `length` bytes, so that the address sanitizer sees any access beyond them.
std::vector<uint8_t> Stored(const VRSettingsRecord& record, size_t length) {
  std::vector<uint8_t> bytes(length);
  std::memcpy(bytes.data(), &record, std::min(length, sizeof record));
  return bytes;
}

TEST(StoredSettings, AreReadAndWrittenOnlyAsFarAsTheyGo) {
  const struct {
    uint32_t size;
    int32_t version;
    size_t fieldsEnd;  // 0: not a usable record
  } cases[] = {{128, 2, 128}, {200, 2, 128}, {127, 2, 0},   {128, 1, 128},
               {127, 1, 120}, {120, 1, 120}, {119, 1, 112}, {112, 1, 112},
               {111, 1, 0},   {128, 3, 0},   {128, 0, 0},   {8, 1, 0}};
  for (const auto& [size, version, fieldsEnd] : cases) {
    SCOPED_TRACE(testing::Message() << size << " bytes of version " << version);
    const VRSettingsRecord on = EverythingOn(size, version);
    auto expected = Stored(on, fieldsEnd ? fieldsEnd : 80);

    const auto read = ReadStoredSettings(Stored(on, size).data());
    ASSERT_EQ(read.has_value(), fieldsEnd != 0);
    // Fields beyond the stored end must read as zero.
    expected.resize(sizeof on);
    if (read) {
      EXPECT_EQ(Stored(*read, sizeof on), expected);
    }

    auto written = Stored({size, version, on.calibration}, size);
    // Size, version and calibration of the panel differ from the stored ones and must not replace
    // them.
    VRSettingsRecord panel = EverythingOn(0, 0);
    panel.calibration = {};
    WriteUserSettings(panel, written.data());
    expected.resize(size);
    EXPECT_EQ(written, expected);
  }
}

TEST(StoredSettings, AreNotReadPastTheLengthThatTheHostGave) {
  const auto read = [](int32_t version, size_t length) {
    return ReadStoredSettings(Stored(EverythingOn(128, version), length).data(), length);
  };
  EXPECT_EQ(read(2, 4), std::nullopt);
  EXPECT_EQ(read(2, 120), std::nullopt);
  // The record claims 128 bytes, but the given length of 112 wins.
  EXPECT_EQ(read(1, 112).value().roll, 3.5);
  EXPECT_EQ(read(1, 112).value().noConversion, 0);
}

TEST(AppliedSettings, KeepTheClipsOwnCalibration) {
  AppliedSettings applied;
  applied.record.calibration = {.valid = 1, .values = {9}};
  applied.Adopt(EverythingOn(128, 1));
  EXPECT_EQ(applied.record.calibration.values[0], 9);
  EXPECT_EQ(applied.record.rollCorrection, 1);

  // The lens mask is taken from this size as well, but the roll correction is not, and the 1
  // adopted before does not survive.
  applied.Adopt(EverythingOn(136, 1));
  EXPECT_EQ(applied.record.lensMask, 1);
  EXPECT_EQ(applied.record.rollCorrection, 0);
}

}  // namespace
}  // namespace vyr::test
