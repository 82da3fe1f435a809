/*
 * Reads PCM and AAC sound through CAudioReader and compares it with reference files or generated
 * bytes. Listener wraps the reader and guards the end of the buffer, while Excerpt cuts the
 * matching range from the expected track and pads it with silence. PCM must match exactly; AAC,
 * decoded by the system, may differ by one step per sample. Some tests change the movie's bytes
 * before opening it to provoke failures.
 */
#include "decoding/audio_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "platform/media_services.h"
#include "tests/decoding/movie.h"
#include "tests/support/movie_builder.h"

namespace vyr::test {
namespace {

// A reader that checks that no read writes outside its range.
class Listener {
 public:
  Listener(Movie& movie, const AudioTrackFormat& format)
      : m_bytesPerFrame(format.bitsPerSample / 8 * format.channels * format.trackCount) {
    // A constructor cannot use the fatal ASSERT macros, so a failed open is only recorded and
    // later reads fail as well.
    EXPECT_TRUE(m_reader.Open(*movie.Open(), format));
  }

  std::optional<Bytes> Read(int64_t start, int64_t count) {
    constexpr uint8_t kUntouched = 0xEE;
    // One byte more than requested serves as a guard: it must keep its value, and it is removed
    // before the samples are returned.
    Bytes samples(count * m_bytesPerFrame + 1, kUntouched);
    if (!m_reader.ReadSamples(start, count, samples)) return std::nullopt;
    EXPECT_EQ(samples.back(), kUntouched);
    samples.pop_back();
    return samples;
  }

 private:
  CAudioReader m_reader;
  size_t m_bytesPerFrame;
};

// The frames [start, start + count) of a track, with silence after its end.
Bytes Excerpt(Bytes track, size_t frameBytes, size_t start, size_t count) {
  // Resizing does both jobs: it drops what follows the range and adds zeros where the track is too
  // short. A start past the end gives nothing but zeros.
  track.resize((start + count) * frameBytes);
  return {track.begin() + start * frameBytes, track.end()};
}

constexpr AudioTrackFormat kStereoTwos{
    .format = kTwosFormat, .bitsPerSample = 16, .channels = 2, .trackCount = 1};

TEST(Pcm, EqualsTheReference) {
  Movie movie("twos");
  const Bytes reference = ReadReference("twos");
  Listener listener(movie, kStereoTwos);
  // Besides plain ranges, these cover starts off any round boundary, a range near the end and a
  // count of zero.
  for (const auto& [start, count] :
       {std::pair{0, 24000}, {800, 100}, {23900, 500}, {1023, 4100}, {24000, 10}, {5, 0}}) {
    EXPECT_EQ(listener.Read(start, count), Excerpt(reference, 4, start, count)) << start;
  }
}

// Mono 24-bit tracks in chunks of the given numbers of samples, after a stream 0 that is empty.
Movie PcmMovie(const std::vector<Bytes>& tracks, const std::vector<uint32_t>& chunks,
               uint32_t framesPerSample) {
  const uint32_t sampleCount = std::accumulate(chunks.begin(), chunks.end(), 0u);
  const uint32_t sampleBytes = 3 * framesPerSample;
  // The empty track takes stream number 0, so the sound starts at stream 1.
  Bytes trackBoxes = TrackBox({});
  Bytes media;
  for (const Bytes& samples : tracks) {
    std::vector<std::vector<uint32_t>> runs;
    std::vector<std::vector<uint32_t>> offsets;
    // Each track's chunks follow the media of the tracks before it.
    uint32_t offset = kMediaOffset + media.size();
    // The step adds the size of chunk i before moving on, so an empty chunk shares its offset with
    // the next. For {0, 2, 6, 0, 1, 3} with 3-byte samples, the offsets are 0, 0, 6, 24, 24 and
    // 27.
    for (uint32_t i = 0; i < chunks.size(); offset += chunks[i++] * sampleBytes) {
      runs.push_back({i + 1, chunks[i], 1});
      offsets.push_back({offset});
    }
    const Bytes tables =
        Join({Table("stts", {{sampleCount, framesPerSample}}), Table("stsc", runs),
              ConstantSampleSize(sampleBytes, sampleCount), Table("stco", offsets)});
    trackBoxes = Join({trackBoxes, TrackBox({.handler = "soun",
                                             .entries = {SoundEntry("ipcm", 0, 1, 24)},
                                             .duration = sampleCount * framesPerSample,
                                             .tables = tables})});
    media = Join({media, samples});
  }
  return Movie(MovieFile({MovieHeader(), trackBoxes}, media));
}

TEST(Pcm, EveryRangeOfUnevenAndEmptyChunksIsExactTrackAfterTrack) {
  for (const uint32_t framesPerSample : {1, 3}) {
    const size_t frames = 12 * framesPerSample;
    // The tracks use separate values, at most 1 to 108 and 129 to 236. None is zero, so neither
    // the other track nor silence can pass for the right sound.
    const std::vector<Bytes> tracks = {Counting(3 * frames, 1), Counting(3 * frames, 129)};
    Movie movie = PcmMovie(tracks, {0, 2, 6, 0, 1, 3}, framesPerSample);
    Listener listener(movie,
                      {.format = kIpcmFormat, .bitsPerSample = 24, .channels = 1, .trackCount = 2});
    // Starts and counts run past the end of the track, so silence is covered as well.
    for (size_t start = 0; start < frames + 2; ++start) {
      for (size_t count = 1; count < frames + 2; ++count) {
        const Bytes expected =
            Join({Excerpt(tracks[0], 3, start, count), Excerpt(tracks[1], 3, start, count)});
        ASSERT_EQ(listener.Read(start, count), expected) << start << " + " << count;
      }
    }
  }
}

TEST(Pcm, ATruncatedFileFailsWhereItsSoundIsMissing) {
  Movie movie("twos");
  // Cuts the file where record 5 of the sound begins. The index still describes the full length,
  // so the loss shows only when reading.
  movie.bytes.resize(movie.OffsetOf(1, 5));
  Listener listener(movie, kStereoTwos);
  EXPECT_FALSE(listener.Read(0, 24000));
  EXPECT_EQ(listener.Read(0, 2000), Excerpt(ReadReference("twos"), 4, 0, 2000));
}

TEST(AudioReader, RefusesOtherFormatsAndImpossibleRanges) {
  Movie movie("twos");
  const auto recording = movie.Open();
  CAudioReader reader;
  // Room for ten stereo frames.
  Bytes samples(40);
  // The plus turns each lambda into a function pointer, giving the list a single type.
  for (const auto change : {+[](AudioTrackFormat& format) { format.format = BoxCode("sowt"); },
                            +[](AudioTrackFormat& format) { format.trackCount = 2; },
                            +[](AudioTrackFormat& format) { format.channels = 0; }}) {
    AudioTrackFormat format = kStereoTwos;
    change(format);
    EXPECT_FALSE(reader.Open(*recording, format));
    // After a refused open the reader must not deliver samples.
    EXPECT_FALSE(reader.ReadSamples(0, 1, samples));
  }
  ASSERT_TRUE(reader.Open(*recording, kStereoTwos));
  // The end of this range just fits in 64 bits. It lies far beyond the track, which is silence and
  // not an error.
  EXPECT_TRUE(reader.ReadSamples(INT64_MAX - 10, 10, samples));
  for (const auto& [start, count] :
       {std::pair<int64_t, int64_t>{-1, 1}, {0, -1}, {INT64_MAX, 1}, {0, 11}, {0, INT64_MAX}}) {
    EXPECT_FALSE(reader.ReadSamples(start, count, samples)) << start << " + " << count;
  }
}

struct AacFixture {
  const char* name;
  uint32_t channels;
  // The reference does contain these units, so comparisons skip them: two units shift the
  // reference by 2048 frames.
  int64_t primingUnits;  // that the index leaves out
};
constexpr AacFixture kAacFixtures[] = {
    {"aac_stereo", 2, 1}, {"aac_mono", 1, 1}, {"aac_edited", 2, 2}};

// Through the system's own decoder.
class Aac : public testing::TestWithParam<AacFixture> {
 protected:
  Listener Listen() {
    return {m_movie,
            {.format = kAacFormat, .bitsPerSample = 16, .channels = m_channels, .trackCount = 1}};
  }

  static constexpr int64_t kUnit = 1024;

  // Holds from the second access unit on: the first lacks its overlap with the priming.
  void ExpectTheReference(Listener& listener, int64_t start, int64_t count) {
    const Bytes samples = listener.Read(start, count).value();
    const Bytes expected =
        Excerpt(m_reference, 2 * m_channels, GetParam().primingUnits * kUnit + start, count);
    int worst = 0;
    // Compares 16-bit little-endian samples and keeps the largest difference, so a bad range gives
    // one failure rather than thousands.
    for (size_t i = 0; i < samples.size(); i += 2) {
      const auto at = [i](const Bytes& pcm) {
        return static_cast<int16_t>(pcm[i] | pcm[i + 1] << 8);
      };
      worst = std::max(worst, std::abs(at(samples) - at(expected)));
    }
    EXPECT_LE(worst, 1) << start;
  }

  // Declared first, so it is set up before the other members and outlives them.
  platform::MediaServices m_services;
  const uint32_t m_channels = GetParam().channels;
  Movie m_movie{GetParam().name};
  const Bytes m_reference = ReadReference(GetParam().name);
};
INSTANTIATE_TEST_SUITE_P(Layouts, Aac, testing::ValuesIn(kAacFixtures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(Aac, IsWithinRoundingOfTheReferenceWhereverAReadStarts) {
  Listener listener = Listen();
  // One listener serves all ranges, so most reads have to seek. 2047 with a count of 2 straddles
  // two access units, and 4096 with 1024 is exactly one.
  for (const auto& [start, count] : {std::pair{1024, 30000},
                                     {5000, 3000},
                                     {2047, 2},
                                     {21000, 5000},
                                     {90000, 10},
                                     {4096, 1024}}) {
    ExpectTheReference(listener, start, count);
  }
}

TEST_P(Aac, HoweverARangeIsSplitTheSamplesAreTheSame) {
  constexpr int64_t kCount = 26000;
  const Bytes whole = Listen().Read(0, kCount).value();
  Listener listener = Listen();
  // Only 1024 matches the access units. Each further block size starts by going back from the end
  // to 0 with the same reader.
  for (const int64_t block : {1024, 1000, 13, 3000}) {
    Bytes joined;
    for (int64_t start = 0; start < kCount; start += block) {
      // The last block is shortened to fit: blocks of 3000 end with one of 2000.
      std::ranges::copy(listener.Read(start, std::min(block, kCount - start)).value(),
                        std::back_inserter(joined));
    }
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing both buffers.
    EXPECT_TRUE(joined == whole) << block;
  }
}

TEST_P(Aac, RecoversFromAnAccessUnitThatIsNotOne) {
  // Overwrites all of access unit 5, so a read across it must fail. The same reader must then
  // decode correctly from unit 10 on.
  std::ranges::fill(m_movie.BytesOf(1, 5), 0x6B);
  Listener listener = Listen();
  EXPECT_FALSE(listener.Read(0, 10 * kUnit));
  ExpectTheReference(listener, 10 * kUnit, 3000);
}

}  // namespace
}  // namespace vyr::test
