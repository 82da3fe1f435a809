/*
 * Imports clips through the plugin and compares the sound that they deliver with the samples that
 * PcmSample computes for the recipe. A read that starts at -1 goes on where the last read ended,
 * so the order of reads within a test matters. Samples that the importer leaves alone stay NaN,
 * which is how the tests recognise the end of a clip. The later tests alter or replace the movie
 * file to see which tracks are offered and when a read is refused.
 */
#include <cmath>

#include "tests/clips/test_clips.h"
#include "tests/e2e/module_test.h"
#include "tests/support/environment.h"
#include "tools/clip_maker/sound.h"

namespace vyr::test {
namespace {

using namespace clip_maker;

using Sound = ModuleTest;

// The largest distance from the recorded sound; NaN when a sample was not written.
double LargestError(const editor::AudioChannels& channels, int64_t start, const Recipe& recipe) {
  const int bits = SoundLayoutOf(recipe).bits;
  // Also the result when there are no channels or no samples, so a caller has to check the counts
  // separately.
  double largest = 0;
  for (int channel = 0; channel < std::ssize(channels); ++channel) {
    for (int64_t i = 0; i < std::ssize(channels[channel]); ++i) {
      // Full scale is 2^(bits - 1) - 1, or 32767 for 16 bits. The cast to float rounds the truth
      // as the delivered sample is rounded, without which a tolerance of 0 could not hold.
      const float truth =
          float(PcmSample(channel, start + i, bits) / (std::ldexp(1, bits - 1) - 1));
      const double error = std::abs(channels[channel][i] - truth);
      // std::max would drop a NaN, as each comparison with it is false. Returned at once, it makes
      // the caller's EXPECT_LE fail.
      if (std::isnan(error)) return error;
      largest = std::max(largest, error);
    }
  }
  return largest;
}

TEST_F(Sound, OfEveryFormIsTheRecordedSound) {
  const struct {
    std::string_view name;
    int channels;
    double tolerance;
  } cases[] = {{"h264_aac.mp4", 2, 0.1},
               {"h264_twos.mp4", 2, 0},
               {"hevc_twos4.mp4", 4, 0},
               {"hevc_ipcm4.mp4", 4, 0}};
  for (const auto& [name, channels, tolerance] : cases) {
    SCOPED_TRACE(name);
    const Recipe recipe = RecipeOf(name);
    const auto clip = Import(name);
    const FileInformation information = clip->Information();
    EXPECT_TRUE(information.hasAudio);
    EXPECT_EQ(int{information.audioChannels}, channels);
    EXPECT_EQ(float{information.audioSampleRate}, 48000);
    // Compressed sound may differ in length by up to one AAC frame of 1024 samples; PCM must match
    // exactly.
    EXPECT_NEAR(information.audioSamples, SoundLayoutOf(recipe).samples, tolerance ? 1024 : 0);

    EXPECT_LE(LargestError(clip->ReadAudio(20001, 5000), 20001, recipe), tolerance);
    EXPECT_LE(LargestError(clip->ReadAudio(1500, 777), 1500, recipe), tolerance);
    // Continues the read before it, which ended at 1500 + 777 = 2277.
    EXPECT_LE(LargestError(clip->ReadAudio(-1, 3000), 2277, recipe), tolerance);
  }
}

TEST_F(Sound, EndsWithTheClip) {
  const Recipe recipe = RecipeOf("h264_twos.mp4");
  const auto clip = Import("h264_twos.mp4");
  const int64_t total = clip->Information().audioSamples;

  // Only 400 of the 1000 samples exist, so the other 600 must stay unwritten.
  auto last = clip->ReadAudio(total - 400, 1000);
  EXPECT_THAT(std::vector(last[1].begin() + 400, last[1].end()), testing::Each(testing::IsNan()));
  for (auto& channel : last) channel.resize(400);
  EXPECT_EQ(LargestError(last, total - 400, recipe), 0);

  // The -1 has to come first, while the position is still at the end. INT64_MAX makes start plus
  // count exceed 64 bits.
  for (const int64_t start : {int64_t{-1}, total, INT64_MAX}) {
    EXPECT_THAT(clip->ReadAudio(start, 10)[0], testing::Each(testing::IsNan()));
  }
  clip->FetchInformation();
  EXPECT_EQ(LargestError(clip->ReadAudio(-1, 10), 0, recipe), 0) << "the position starts again";
}

TEST_F(Sound, EndsBeforeATrackOfAnotherKind) {
  constexpr std::string_view kBigEndian = "twos", kLittleEndian = "sowt";
  const ScratchFolder folder;
  // One mono track alone is not offered, nor is anything when the last track cannot be read.
  for (const auto& [changedTrack, channels] : {std::pair(1, 0), std::pair(2, 2), std::pair(3, 0)}) {
    std::vector<uint8_t> movie = ReadFixture("hevc_twos4.mp4");
    auto format = movie.begin();
    for (int track = 0; track <= changedTrack; ++track) {
      // Starting one byte further on steps off the previous match, so the loop ends at the entry
      // of the changed track.
      format = std::search(format + 1, movie.end(), kBigEndian.begin(), kBigEndian.end());
    }
    std::ranges::copy(kLittleEndian, format);

    const auto clip = ImportUncalibrated(m_plugin, "hevc_twos4.mp4", folder.Write(u"a.mp4", movie));
    EXPECT_EQ(int{clip->Information().audioChannels}, channels) << changedTrack;
    EXPECT_EQ(AnswerTo([&] { clip->ReadAudio(0, 100); }), channels ? 0 : kImporterFailure);
    // Sound that is not offered must leave the pictures usable.
    EXPECT_EQ(AnswerTo([&] { clip->Render(); }), 0);
  }
}

TEST_F(Sound, OfAFileReplacedWhileClosedCannotOverrunTheHostsBuffers) {
  const ScratchFolder folder;
  const auto clip = ImportUncalibrated(m_plugin, "h264_twos.mp4",
                                       folder.Write(u"a.mp4", ReadFixture("h264_twos.mp4")));
  clip->Close();
  // The information came from a file with two channels, and the new one has four. Opening
  // succeeds, but the read is refused.
  folder.Write(u"a.mp4", ReadFixture("hevc_twos4.mp4"));
  clip->Open();
  EXPECT_EQ(AnswerTo([&] { clip->ReadAudio(0, 100); }), kImporterFailure);
}

}  // namespace
}  // namespace vyr::test
