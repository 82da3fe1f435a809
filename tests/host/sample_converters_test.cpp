/*
 * Checks the conversion of big- and little-endian PCM to float, and that sound in an unsupported
 * arrangement is not opened. Every converter gets the same four sample values, so one set of
 * expectations serves all rows of the table.
 */
#include "host/clip/sample_converters.h"

#include <gmock/gmock.h>

#include "host/clip/clip_audio.h"

namespace vyr::test {
namespace {

using testing::ElementsAre;

// The scale is the largest positive sample, not the power of two above it. So 32767 becomes
// exactly 1, while -32768 becomes -32768 / 32767, slightly below -1, and is not clamped.
TEST(SampleConverters, MapTheLargestSampleToOneAndRefuseShortInput) {
  const struct {
    SampleConverter convert;
    double largest;
    std::vector<uint8_t> bytes;  // left: largest, -1; right: most negative, 1
  } cases[] = {
      {ConvertPCM16BEStereoToFloat, 32767, {0x7F, 0xFF, 0x80, 0, 0xFF, 0xFF, 0, 1}},
      {ConvertPCM16LEStereoToFloat, 32767, {0xFF, 0x7F, 0, 0x80, 0xFF, 0xFF, 1, 0}},
      {ConvertPCM16BEToFloat, 32767, {0x7F, 0xFF, 0xFF, 0xFF, 0x80, 0, 0, 1}},
      {ConvertPCM24BEToFloat, 8388607, {0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x80, 0, 0, 0, 0, 1}},
  };
  for (const auto& [convert, largest, bytes] : cases) {
    float left[2], right[2];
    std::array channels = {&left[0], &right[0]};
    ASSERT_TRUE(convert(bytes, 2, channels));
    EXPECT_THAT(left, ElementsAre(1.0f, float(-1 / largest)));
    EXPECT_THAT(right, ElementsAre(float(-(largest + 1) / largest), float(1 / largest)));

    // One byte less than two samples for two channels need.
    EXPECT_FALSE(convert(std::span(bytes).subspan(1), 2, channels));
    channels[1] = nullptr;
    EXPECT_FALSE(convert(bytes, 2, channels));
  }
}

TEST(SampleConverters, SoundThatNoneFitsIsNotOffered) {
  // A known format is not enough: sample width, channels and tracks must fit as well. The 24-bit
  // converter, for example, takes its channels apart, while the first entry has both in one track.
  const AudioTrackFormat formats[] = {
      {.format = kIpcmFormat, .bitsPerSample = 24, .channels = 2, .trackCount = 1},
      {.format = kIpcmFormat, .bitsPerSample = 16, .channels = 1, .trackCount = 4},
      {.format = kTwosFormat, .bitsPerSample = 8, .channels = 2, .trackCount = 1},
      {.format = kTwosFormat, .bitsPerSample = 16, .channels = 6, .trackCount = 1},
      {.format = kAacFormat, .bitsPerSample = 16, .channels = 1, .trackCount = 2},
  };
  QnpStreamInfo recording;
  for (const AudioTrackFormat& format : formats) {
    EXPECT_EQ(ClipAudio::Open(recording, {format}), nullptr) << &format - formats;
  }
}

}  // namespace
}  // namespace vyr::test
