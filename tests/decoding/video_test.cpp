// Sound movies through the frame-accurate decoder and the real decoder libraries.
#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "decoding/video/mc_codecs.h"
#include "tests/decoding/movie.h"
#include "tests/support/paths.h"

namespace vyr::test {
namespace {

class EveryMovie : public testing::TestWithParam<VideoFixture> {};
// Names each instance after its movie, so a failure tells which fixture it belongs to.
INSTANTIATE_TEST_SUITE_P(Video, EveryMovie, testing::ValuesIn(kVideoFixtures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(EveryMovie, FramesInAnyOrderHaveTheLumaOfTheReference) {
  std::vector<int64_t> forwards(GetParam().frames);
  std::iota(forwards.begin(), forwards.end(), 0);
  std::vector<int64_t> shuffled = forwards;
  // A fixed seed makes the order the same in each run, so a failure can be repeated.
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(1));
  const std::vector<int64_t> backwards(forwards.rbegin(), forwards.rend());
  // Repeats frames, jumps far both ways and steps back by one (11 to 10). It reaches 35, so a
  // fixture needs at least 36 frames.
  const std::vector<int64_t> twiceOver = {35, 35, 0, 0, 11, 11, 10, 10, 34, 35};

  const ReferenceVideo reference(GetParam());
  Movie movie(GetParam().name);
  Player player(movie);
  // One player serves all four orders, so each order starts from whatever position the one before
  // it left behind.
  for (const auto& order : {shuffled, forwards, backwards, twiceOver}) {
    for (const int64_t frame : order) {
      const auto decoded = player.Show(frame);
      ASSERT_TRUE(decoded) << frame;
      EXPECT_FALSE(decoded->damaged) << frame;
      EXPECT_TRUE(reference.HasLumaOf(player.picture, frame)) << frame;
    }
  }
}

// Tells how to find and read a sample in a host pixel format, so that one comparison serves
// packed, semi-planar and planar pictures. The plane is 0 for luma, 1 and 2 for chroma.
struct PixelFormat {
  FourCC code;
  int bits;  // that a sample keeps
  bool is420;
  // Where a sample is, in samples from the start of a picture of w x h.
  int (*place)(int plane, int x, int y, int w, int h);

  // In the high bits of 16.
  int Read(std::span<const uint8_t> picture, size_t at) const {
    // Samples wider than 8 bits are little-endian words with the value in the low bits. Shifting
    // to the top makes depths comparable: 0x80 of 8 bits gives 0x8000, and 0x3FF of 10 bits gives
    // 0xFFC0.
    return (bits == 8 ? picture[at] : picture[2 * at] | picture[2 * at + 1] << 8) << (16 - bits);
  }
};

constexpr PixelFormat kPixelFormats[] = {
    {PixelCode("YUY2"), 8, false,
     [](int plane, int x, int y, int w, int) {
       // Two pixels share four bytes, Y U Y V. For x = 1, luma is at 2, and the chroma pair with x
       // = 1 lies at 5 and 7.
       return 2 * w * y + (plane == 0 ? 2 * x : 4 * x + 2 * plane - 1);
     }},
    {PixelCode("v216"), 16, false,
     [](int plane, int x, int y, int w, int) {
       // The same sharing with chroma first, U Y V Y, so luma has the odd places and chroma the
       // even ones: 0 and 2 for the first pair.
       return 2 * w * y + (plane == 0 ? 2 * x + 1 : 4 * x + 2 * plane - 2);
     }},
    {PixelCode("NV12"), 8, true,
     [](int plane, int x, int y, int w, int h) {
       // Chroma pairs follow the w * h luma samples. A chroma row holds w / 2 pairs and so is as
       // long as a luma row, which lets w * y serve both.
       return w * y + (plane == 0 ? x : w * h + 2 * x + plane - 1);
     }},
    {PixelCode("X210"), 10, false, [](int plane, int x, int y, int w, int h) {
       // Three separate planes with chroma at half width and full height. Plane 1 starts at w * h
       // and plane 2 at w * h * 3 / 2.
       return plane == 0 ? w * y + x : w * h * (plane + 1) / 2 + w / 2 * y + x;
     }}};

// The largest error of a plane, in steps of a 16-bit sample.
double PlaneError(const VideoFixture& fixture, const ReferenceVideo& reference, int64_t frame,
                  const PixelFormat& format, std::span<const uint8_t> picture, int plane) {
  // Both layouts halve chroma horizontally, so only the rows differ between 4:2:0 and 4:2:2, and
  // only chroma is affected.
  const bool resampled = plane > 0 && format.is420 != fixture.is420;
  double worst = 0;
  for (int y = 0; y < fixture.height / (plane > 0 && format.is420 ? 2 : 1); ++y) {
    for (int x = 0; x < fixture.width / (plane > 0 ? 2 : 1); ++x) {
      // The reference row on which this row is centred. Going to 4:2:0, row 0 lies midway between
      // 0 and 1, at 0.5. Going from 4:2:0, rows 0 and 1 lie at -0.25 and 0.25.
      const double row = !resampled ? y : format.is420 ? 2 * y + 0.5 : y / 2.0 - 0.25;
      // Rounds down rather than towards zero: -0.25 must give row -1 with a weight of 0.75 for row
      // 0. The reference is therefore asked for rows just outside the picture.
      const int above = static_cast<int>(std::floor(row));
      const double expected = std::lerp(reference.At(frame, plane, x, above),
                                        reference.At(frame, plane, x, above + 1), row - above);
      const int at = format.place(plane, x, y, fixture.width, fixture.height);
      // The largest value that the format can hold, 0xFF00 for 8 bits and 0xFFC0 for 10. A
      // brighter expectation is capped to it, or white would count as an error.
      const double highest = 0x10000 - (0x10000 >> format.bits);
      worst = std::max(worst, std::abs(format.Read(picture, at) - std::min(expected, highest)));
    }
  }
  return worst;
}

// Exact, but for half a step where samples lose bits and half a step where chroma is resampled.
void ExpectEveryPixelFormat(const VideoFixture& fixture) {
  constexpr int64_t kFrame = 2;
  const ReferenceVideo reference(fixture);
  Movie movie(fixture.name);
  for (const PixelFormat& format : kPixelFormats) {
    Player player(movie, format.code);
    ASSERT_TRUE(player.Show(kFrame));
    for (const int plane : {0, 1, 2}) {
      // Half a step of the format, as rounding can miss by no more: 0x8000 >> 8 is 128 of the 256
      // in an 8-bit step. Resampled chroma adds half a step of the source, 32 for 10 bits, which
      // makes 160 for a 10-bit 4:2:0 movie in YUY2.
      const int narrowing = format.bits < fixture.bitDepth ? 0x8000 >> format.bits : 0;
      const int resampling =
          plane > 0 && format.is420 != fixture.is420 ? 0x8000 >> fixture.bitDepth : 0;
      EXPECT_LE(PlaneError(fixture, reference, kFrame, format, player.picture, plane),
                narrowing + resampling)
          << std::hex << format.code << " plane " << plane;
    }
  }
}

TEST_P(EveryMovie, ComesInEveryPixelFormat) { ExpectEveryPixelFormat(GetParam()); }

TEST(Video, LargePicturesComeInEveryPixelFormat) {
  ExpectEveryPixelFormat({"h264_large", 8, true, 2176, 520, 3});
}

// Each step hands out one frame on the way to the requested one. The first request for 10 starts
// at 7, where its group begins; a request for 15 after 9 reads on with 10; going back to 9 starts
// at 7 again; and 22 starts at 20, because that skips the frames between.
TEST(Video, RestartsOnlyWhenThatIsTheShorterWay) {
  struct Request {
    int64_t frame;
    bool continueStream;
    std::optional<int64_t> handedOut;
  };
  constexpr Request kRequests[] = {{10, true, 7},  // nothing to continue yet
                                   {10, true, 8},
                                   {9, false, 9},
                                   {15, false, 10},  // ahead in the same group
                                   {9, false, 7},    // behind
                                   {22, false, 20},  // in a later group
                                   {36, false, std::nullopt},
                                   {-1, true, std::nullopt},
                                   {21, false, 21},  // refusals have changed nothing
                                   {22, false, 22},
                                   {30, false, 23}};
  Movie movie(kH264Uneven.name);
  Player player(movie);
  for (const Request& request : kRequests) {
    const auto decoded = player.Step(request.frame, request.continueStream);
    EXPECT_EQ(decoded ? std::optional(decoded->index) : std::nullopt, request.handedOut)
        << request.frame;
  }
  ASSERT_TRUE(player.Show(35));
  // Nothing follows frame 35, the last one, so continuing fails; the failure must not keep the
  // same frame from being shown again.
  EXPECT_FALSE(player.Step(35, true));
  EXPECT_TRUE(player.Show(35));
}

TEST(Video, FailsForWhatItCannotDeliver) {
  Movie movie(kH264Uneven.name);
  Player player(movie);
  EXPECT_FALSE(player.decoder.DecodeFrame(0, false, PixelCode("R24P"), player.picture));
  EXPECT_FALSE(player.decoder.DecodeFrame(0, false, PixelCode("I420"), player.picture));
  // One byte too few for the picture, which must be refused before anything is written past the
  // end.
  player.picture.pop_back();
  EXPECT_FALSE(player.Show(0));

  Movie fullChroma("h264_444");
  EXPECT_FALSE(Player(fullChroma).Show(0));
}

TEST(Video, FailsWhenPicturesAreNotOfTheTracksSize) {
  // A visual sample entry stores its width in bytes 32 and 33, high byte first.
  constexpr size_t kWidthLowByte = 16 + 33;  // the entry starts 16 bytes into 'stsd'
  for (const int width : {198, 202}) {
    Movie movie(kH264Uneven.name);
    movie.FromBox("stsd")[kWidthLowByte] = static_cast<uint8_t>(width);
    EXPECT_FALSE(Player(movie).Show(0)) << width;
  }
}

TEST(Video, DoesNotOpenOtherCodecsOrOtherNumbersOfParameterSets) {
  struct Change {
    const char* movie;
    const char* box;
    size_t offset;
    uint8_t value;
  };
  // Offsets count from the start of the box, with its 8 bytes of size and type. Byte 23 of 'stsd'
  // is the last letter of the entry's type, byte 13 of 'avcC' holds the SPS count in its low five
  // bits, and byte 31 of 'hvcC' gives the NAL type of the first array, 0x21 being an SPS.
  constexpr Change kChanges[] = {{kH264Uneven.name, "stsd", 23, '3'},    // 'avc3'
                                 {kH264Uneven.name, "avcC", 13, 0xE2},   // two SPS
                                 {kHevcUneven.name, "hvcC", 31, 0xA1}};  // the VPS as an SPS
  for (const Change& change : kChanges) {
    Movie movie(change.movie);
    movie.FromBox(change.box)[change.offset] = change.value;
    CSyncDecoder_MC decoder;
    EXPECT_FALSE(decoder.Init(*movie.Open(), LibraryFolder())) << change.box;
    // A decoder that failed to open reports no buffer size, even for a format that it otherwise
    // supports.
    EXPECT_EQ(decoder.GetFrameBufferSize(PixelCode("YUY2")), 0u);
  }
}

TEST(DecoderLibrary, TakesAStreamCutAnywhere) {
  Movie movie(kHevcUneven.name);
  const auto recording = movie.Open();
  const auto track = recording->GetMediaDataHandler(0, false);
  SampleFeed feed(*track, VideoCodec::kHevc,
                  ReadParameterSets(*recording->GetDescriptor(0, 0), VideoCodec::kHevc).value());
  feed.Restart({});

  CMCH265Decoder decoder;
  ASSERT_TRUE(decoder.Load(LibraryFolder()) && decoder.Open(true, 1));
  EXPECT_FALSE(decoder.QueryStreamInfo());
  const ReferenceVideo reference(kHevcUneven);
  std::vector<uint8_t> picture(decoder.GetFrameSize(200, 120, PixelCode("v216")));
  for (int64_t frame = 0; frame < kHevcUneven.frames;) {
    if (feed.Pending().empty()) feed.ReadNext();
    // At most 7 bytes a call, so start codes, headers and slices are split at arbitrary places.
    const auto piece = feed.Pending().first(std::min<size_t>(feed.Pending().size(), 7));
    const DecodeResult result = decoder.Decode(piece, PixelCode("v216"), picture);
    // A call that neither takes bytes nor gives a picture would make this loop run forever.
    ASSERT_TRUE(result.picture || result.consumed > 0);
    feed.Consume(result.consumed);
    if (result.picture) {
      EXPECT_TRUE(reference.HasLumaOf(picture, frame++));
    }
  }
  EXPECT_TRUE(decoder.QueryStreamInfo());
}

}  // namespace
}  // namespace vyr::test
