// Damaged movies give a failure or a flagged picture, and only in the group that is damaged.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "tests/decoding/movie.h"

namespace vyr::test {
namespace {

// The uneven movies' second group, and a sample in it that other frames are predicted from.
constexpr int64_t kGroupStart = 7;
constexpr int64_t kGroupEnd = 20;
constexpr uint64_t kVictim = 12;

// One letter for each frame in turn: '.' right, 'F' flagged, '-' failed, 'X' wrong without a flag.
std::string Play(Movie& movie, const VideoFixture& fixture) {
  const ReferenceVideo reference(fixture);
  Player player(movie);
  std::string outcome;
  for (int64_t frame = 0; frame < fixture.frames; ++frame) {
    const auto decoded = player.Show(frame);
    if (!decoded || decoded->damaged) {
      outcome += decoded ? 'F' : '-';
    } else {
      outcome += reference.HasLumaOf(player.picture, frame) ? '.' : 'X';
    }
  }
  return outcome;
}

class DamagedVideo : public testing::TestWithParam<VideoFixture> {};
INSTANTIATE_TEST_SUITE_P(BothCodecs, DamagedVideo, testing::Values(kH264Uneven, kHevcUneven),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(DamagedVideo, ADamagedSampleSpoilsOnlyItsGroupAndNeverSilently) {
  using Sample = std::span<uint8_t>;
  struct Damage {
    const char* name;
    void (*apply)(Sample);
    char sign;
  };
  constexpr Damage kDamages[] = {
      {"zeroed", [](Sample sample) { std::ranges::fill(sample, 0); }, '-'},
      {"length too long", [](Sample sample) { sample[0] = 0xFF; }, '-'},
      {"no slice", [](Sample sample) { sample[4] = 0x4C; }, '-'},
      {"slice header", [](Sample sample) { std::ranges::copy("\x80\x11\x11", &sample[6]); }, 'F'},
      {"blank sector", [](Sample sample) { std::ranges::fill(sample.subspan(40, 64), 0); }, 'F'}};
  for (const Damage& damage : kDamages) {
    Movie movie(GetParam().name);
    damage.apply(movie.BytesOf(0, kVictim));
    const std::string outcome = Play(movie, GetParam());
    SCOPED_TRACE(std::string(damage.name) + ": " + outcome);
    EXPECT_EQ(outcome.find('X'), std::string::npos);
    EXPECT_EQ(outcome[kGroupEnd - 1], damage.sign);
    EXPECT_GT(outcome.find_first_not_of('.'), size_t{kGroupStart});
    EXPECT_LT(outcome.find_last_not_of('.'), size_t{kGroupEnd});
  }
}

TEST_P(DamagedVideo, ATruncatedFileGivesTheFramesThatItStillHolds) {
  Movie movie(GetParam().name);
  movie.bytes.resize(movie.OffsetOf(0, kVictim) + 10);
  // Sample 12 is frame 15, from which 12 to 14 are predicted.
  EXPECT_EQ(Play(movie, GetParam()), std::string(12, '.') + std::string(24, '-'));
}

// HEVC can tell only by a slice that ends too soon, which takes as many blocks as real footage has.
TEST(GarbledSliceData, FlagsItsFrameAndThosePredictedFromIt) {
  for (const VideoFixture& fixture :
       {kH264Uneven, VideoFixture{"hevc_fine", 8, true, 640, 360, 10}}) {
    Movie movie(fixture.name);
    std::mt19937 random(1);
    std::ranges::generate(movie.BytesOf(0, 1).subspan(40), [&] { return random() % 255 + 1; });
    EXPECT_EQ(Play(movie, fixture).substr(0, 7), ".FFFFFF") << fixture.name;
  }
}

// These bits of a slice header hold the picture's place in the order of showing.
TEST_P(DamagedVideo, NoFrameTakesAnothersPlaceWithoutAFlag) {
  for (const int bit : {51, 52, 53, 54}) {
    Movie movie(GetParam().name);
    movie.BytesOf(0, kVictim + 2)[bit / 8] ^= 0x80 >> bit % 8;  // frame 12
    const std::string outcome = Play(movie, GetParam());
    EXPECT_NE(outcome[12], 'X') << bit << ": " << outcome;
    EXPECT_EQ(outcome.substr(kGroupEnd), std::string(16, '.')) << bit << ": " << outcome;
  }
}

TEST(OpenGroups, WithoutCompositionTimesPlayThroughAndNeverShowAWrongFrame) {
  for (const VideoFixture& fixture : {kH264Open, kHevcOpen}) {
    Movie movie(fixture.name);
    std::ranges::copy(std::string_view("free"), &movie.FromBox("ctts")[4]);
    EXPECT_EQ(Play(movie, fixture), std::string(fixture.frames, '.')) << fixture.name;
    const ReferenceVideo reference(fixture);
    Player player(movie);
    for (const int64_t frame : {30, 15}) {
      const auto decoded = player.Show(frame);
      EXPECT_TRUE(!decoded || decoded->damaged || reference.HasLumaOf(player.picture, frame))
          << fixture.name << " " << frame;
    }
  }
}

// Neither codec can notice every flipped bit, but no flip may reach beyond its group.
TEST_P(DamagedVideo, RandomDamageEndsWithItsGroup) {
  std::mt19937 random(1);
  for (int round = 0; round < 25; ++round) {
    Movie movie(GetParam().name);
    const auto sample = movie.BytesOf(0, kGroupStart + random() % (kGroupEnd - kGroupStart));
    // Half of the rounds aim at the headers.
    const size_t reach = round % 2 ? sample.size() : 12;
    for (int i = 0; i < 2; ++i) sample[random() % reach] ^= 1 << random() % 8;
    const std::string outcome = Play(movie, GetParam());
    EXPECT_EQ(outcome.substr(kGroupEnd), std::string(16, '.')) << round << ": " << outcome;
  }
}

}  // namespace
}  // namespace vyr::test
