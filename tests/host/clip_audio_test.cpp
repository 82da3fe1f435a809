/*
 * Opens the sound of a recording whose packets have no common duration and reads its last samples,
 * where a wrong total or a wrong packet position would show.
 */
#include "host/clip/clip_audio.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "platform/media_services.h"
#include "tests/support/paths.h"

namespace vyr::test {
namespace {

TEST(ClipAudio, ServesATrackWhosePacketsDifferInLengthToItsEnd) {
  const platform::MediaServices services;
  QnpStreamInfo recording;
  ASSERT_TRUE(recording.Open({FixturePath("short_last_packet.mp4")}));
  // Zero means that no single duration fits all packets, which is the case this test needs.
  ASSERT_EQ(recording.GetMediaStreamInfo(kFirstSoundStream)->GetConstantSampleDelta(0), 0u);

  const auto audio = ClipAudio::Open(recording, ConfigureAudioTrack(recording).value());
  // The encoder put one packet in front, and the index leaves out two.
  constexpr int64_t kTotal = 24000 - 1024;
  EXPECT_EQ(audio->Sound().totalSamples, kTotal);

  constexpr size_t kCount = 200;
  float left[kCount], right[kCount];
  float* const buffers[] = {left, right};
  // The range ends exactly at the total: samples 22776 to 22975.
  ASSERT_TRUE(audio->Read(kTotal - kCount, kCount, buffers));
  EXPECT_GT(std::ranges::max(right), 0.05f) << "the tone lasts to the end";
}

}  // namespace
}  // namespace vyr::test
