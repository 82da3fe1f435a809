/*
 * Checks which files open as a recording and what the opened recording tells about its streams,
 * locations and trailing boxes. Movies are put together from small box builders, and Header alone
 * lets a box claim any size. Most tests write them with Open from RecordingTest, which gives null
 * for a refused file. Tests that need the state after a failed open, or a file too large for
 * memory, use QnpStreamInfo directly.
 */
#include <fstream>

#include "platform/path.h"
#include "tests/container/helpers.h"

namespace vyr::test {
namespace {

using OpenRecording = RecordingTest;

Bytes Track() { return TrackBox(ShortTrack("vide", VisualEntry("avc1"))); }
Bytes Movie() { return Box("moov", {MovieHeader(), Track()}); }
// Writes just the 8 bytes of a box header. The size is not checked against what follows, so it can
// be 0, 1 or wrong.
Bytes Header(uint32_t size, std::string_view type) { return Join({Words({size}), Text(type)}); }
Bytes UuidBox(uint8_t id, std::string_view payload) {
  return Box("uuid", {Counting(16, id), Text(payload)});
}

// 1 << 24 puts version 1 into the top byte of the version and flags word, which makes the duration
// and media time 64 bits wide.
Bytes WideEditList(uint64_t duration, uint64_t mediaTime) {
  return Box("edts", {FullBox("elst", {Words({1}), LongWords({duration, mediaTime}), Words({0})},
                              1 << 24)});
}

TEST_F(OpenRecording, AcceptsTheMakersMovies) {
  // Size 1 announces a 64-bit size: 17 is 16 bytes of header plus one of data. Size 0 means up to
  // the end, so the child of size 0 ends the list and the track after it isn't counted. The bad
  // size after 'moov' does no harm.
  const std::pair<const char*, Bytes> cases[] = {
      {"qt", Join({FileType("qt  QAEP"), Movie()})},
      {"brand among others", Join({FileType("mp42isomQAEPavc1"), Movie()})},
      {"GHVC", Join({FileType("GHVCGHVC"), Movie()})},
      {"RAW", Join({FileType("pzx pzx "), Movie()})},
      {"64-bit mdat",
       Join({FileType(), Box("free"), Header(1, "mdat"), LongWords({17}), {0}, Movie()})},
      {"moov to the end", Join({FileType(), Header(0, "moov"), MovieHeader(), Track()})},
      {"rubbish after moov", Join({FileType(), Movie(), Header(99, "moov")})},
      {"child of size 0", MovieFile({MovieHeader(), Track(), Header(0, "trak"), Track()})},
      {"edts without elst", MovieFile({MovieHeader(), TrackBox({.extra = Box("edts")})})},
  };
  for (const auto& [name, file] : cases) {
    const auto recording = Open({file});
    ASSERT_TRUE(recording) << name;
    EXPECT_EQ(recording->GetStreamCount(), 1u) << name;
    // The major brand follows the 8-byte header of 'ftyp', so skipping these reaches it in every
    // case.
    EXPECT_EQ(recording->GetMajorBrand(), ByteReader(file).Skip(8).U32()) << name;
  }
}

TEST_F(OpenRecording, RefusesForeignAndMalformedFiles) {
  // One more than 32 bits hold. The late edit uses half of it, 2^31, which is the first media time
  // that a signed 32-bit number can't hold.
  constexpr uint64_t kTooLong = uint64_t{1} << 32;
  const auto withTrack = [](const Bytes& track) { return MovieFile({MovieHeader(), track}); };
  const Bytes trackHeader = FullBox("tkhd", {Bytes(80)}, 1);
  // Each case differs from a good movie in one respect. The short headers lack one byte: 99 of
  // 100, 83 of 84, 15 of 16. ~19 is 2^64 - 20, and adding it to a position would wrap to 20 bytes
  // further back. A 64-bit size is taken for 'mdat' but refused for 'free'.
  const std::pair<const char*, Bytes> cases[] = {
      {"empty", {}},
      {"foreign brand", Join({FileType("mp42isom"), Movie()})},
      {"brands of two families", Join({FileType("GHVCQAEP"), Movie()})},
      {"ftyp not first", Join({Box("free"), FileType(), Movie()})},
      {"half a brand", Join({FileType("mp42QAEPis"), Movie()})},
      {"ftyp beyond the file", Join({Header(0xFFFFFFFC, "ftyp"), Text("mp42....QAEP")})},
      {"no moov", Join({FileType(), Box("mdat")})},
      {"empty moov", Join({FileType(), Box("moov")})},
      {"cut moov", Join({FileType(), Header(9999, "moov"), MovieHeader(), Track()})},
      {"size below a header", Join({FileType(), Words({4}), Movie()})},
      {"64-bit free", Join({FileType(), Header(1, "free"), LongWords({16}), Movie()})},
      {"64-bit size of 0", Join({FileType(), Header(1, "mdat"), LongWords({0}), Movie()})},
      {"64-bit size that wraps",
       Join({FileType(), Header(1, "mdat"), LongWords({~uint64_t{19}}), Movie()})},
      {"track before header", MovieFile({Track(), MovieHeader()})},
      {"short mvhd", MovieFile({Box("mvhd", {Bytes(99)}), Track()})},
      {"short tkhd", withTrack(Box("trak", {Box("tkhd", {Bytes(83)}), MediaBox({})}))},
      {"short uuid", MovieFile({MovieHeader(), Track(), Box("uuid", {Bytes(15)})})},
      {"no tkhd", withTrack(Box("trak", {MediaBox({})}))},
      {"no mdia", withTrack(Box("trak", {trackHeader}))},
      {"no description", withTrack(TrackBox({.entries = {}, .enabled = false}))},
      {"long movie", MovieFile({MovieHeader(kTooLong, 1), Track()})},
      {"long track",
       withTrack(Box("trak", {FullBox("tkhd", {LongWords({0, 0, 0, kTooLong}), Bytes(60)}, 1 << 24),
                              MediaBox({})}))},
      {"long media", withTrack(TrackBox({.duration = kTooLong, .headerVersion = 1}))},
      {"long edit", withTrack(TrackBox({.extra = WideEditList(kTooLong, 0)}))},
      {"late edit", withTrack(TrackBox({.extra = WideEditList(0, kTooLong / 2)}))},
  };
  for (const auto& [name, file] : cases) EXPECT_FALSE(Open({file})) << name;
}

// Dated 2050: from 2040 on, seconds since 1904 no longer fit 32 bits.
TEST_F(OpenRecording, ReadsVersion1HeadersInTheirOwnLayout) {
  constexpr uint64_t k2050 = 4'607'452'800;  // Seconds from 1904 to 2050.
  TrackPlan track = ShortTrack("vide", VisualEntry("avc1"));
  track.headerVersion = 1;
  track.date = k2050;
  track.extra = WideEditList(3003, 1001);
  // Every sample is shown 1501 after its decode time and the edit list takes off 1001, which
  // leaves the 500 checked at the end.
  track.tables = Join({track.tables, Table("ctts", {{3, 1501}})});
  // 0xFFFFFFFF is the longest duration that is accepted. One more is refused in the test above.
  const auto recording = Open({MovieFile({MovieHeader(0xFFFFFFFF, 1, k2050), TrackBox(track)})});
  ASSERT_TRUE(recording);
  EXPECT_EQ(recording->GetMovieTimeScale(), kPlanTimeScale);
  EXPECT_EQ(recording->GetMovieDuration(), 0xFFFFFFFF);
  const auto stream = recording->GetMediaStreamInfo(0);
  EXPECT_EQ(stream->GetTrackId(), kPlanTrackId);
  EXPECT_EQ(stream->GetTimeScale(), kPlanTimeScale);
  EXPECT_EQ(stream->GetDuration(), 3003u);
  EXPECT_EQ(stream->GetSampleByIndex(0).value().compositionTime, 500);
}

TEST_F(OpenRecording, StopsAtTheFirstLocationItCannotUse) {
  const std::u16string path =
      m_folder.Write(u"one", MovieFile({MovieHeader(50), Track(), Track()}));
  // Each is added behind a good file with two tracks. The last one opens by itself but has only
  // one track.
  const PzcLocationEntry unusable[] = {
      {PzcVAR(path), 1},
      {PzcVAR(uint32_t{1})},
      {PzcVAR(u"")},
      {PzcVAR(m_folder.PathOf(u"missing"))},
      {PzcVAR(m_folder.Write(u"fewer tracks", MovieFile({MovieHeader(), Track()})))},
  };
  for (const PzcLocationEntry& second : unusable) {
    PzcLocationList locations{path};
    locations.Add(second);
    QnpStreamInfo recording;
    EXPECT_FALSE(recording.Open(locations));
    // A failed open still keeps the files before the bad one, so the first location can be asked
    // for and the second can't.
    EXPECT_EQ(recording.GetLastFileIndex(), 0u);
    EXPECT_EQ(recording.GetStreamLocation(0).value().path.GetWideString(), path);
    EXPECT_FALSE(recording.GetStreamLocation(1));
  }

  QnpStreamInfo empty;
  EXPECT_FALSE(empty.Open({}));
  EXPECT_EQ(empty.GetStreamCount(), 0u);
  // The whole chain is false only if all three calls give nothing.
  EXPECT_FALSE(empty.GetMediaDataHandler(0, true) || empty.GetDescriptor(0, 0) ||
               empty.GetMetadata(0));
}

TEST_F(OpenRecording, NumbersOnlyEnabledTracks) {
  const auto recording =
      Open({MovieFile({MovieHeader(), TrackBox({.enabled = false}),
                       TrackBox(ShortTrack("soun", SoundEntry("twos", 0, 2, 16)))})});
  ASSERT_TRUE(recording);
  EXPECT_EQ(recording->GetStreamCount(), 1u);
  // The sound track is second in the file, but the disabled one before it takes no number. Every
  // view of stream 0 must agree on that.
  EXPECT_EQ(recording->GetStreamHandlerType(0), kSoundHandler);
  EXPECT_EQ(recording->GetMediaStreamInfo(0)->GetHandlerType(), kSoundHandler);
  EXPECT_EQ(recording->GetDescriptor(0, 0)->GetHandlerType(), kSoundHandler);
  EXPECT_EQ(recording->GetStreamHandlerType(1), 0u);
  EXPECT_FALSE(recording->GetMediaStreamInfo(1));
}

TEST_F(OpenRecording, FindsUuidBoxesInTheMovieBoxFirst) {
  const Bytes file =
      Join({MovieFile({MovieHeader(), Track(), UuidBox(1, "inner"), UuidBox(1, "later")}),
            UuidBox(1, "outer"), UuidBox(2, "trailing")});
  const PzcVAR first(Counting(16, 1));
  const PzcVAR second(Counting(16, 2));
  const auto recording = Open({file});
  ASSERT_TRUE(recording);
  // The id occurs three times: twice inside 'moov' and once behind it. The first one in 'moov'
  // wins.
  EXPECT_EQ(Describe(recording->FindUuidBox(false, 0, first)),
            Describe(PzcVAR(UuidBox(1, "inner"))));
  // Box type 0 and the code of 'uuid' are both accepted, while type 1 finds nothing.
  EXPECT_EQ(Describe(recording->FindUuidBox(false, BoxCode("uuid"), second)),
            Describe(PzcVAR(UuidBox(2, "trailing"))));
  EXPECT_FALSE(recording->FindUuidBox(false, 1, first));
  EXPECT_FALSE(recording->FindUuidBox(true, 0, first));
  EXPECT_FALSE(recording->FindUuidBox(false, 0, PzcVAR(Counting(15, 1))));

  // Endings put behind the good trailing boxes. A size of 0 or 1 keeps those, even with no 64-bit
  // size after the 1. An ending with a size below 8 or past the file, a 'uuid' without an id or a
  // cut header makes the search miss them all, though the movie still opens.
  const std::pair<Bytes, bool> endings[] = {
      {Header(0, "free"), true},  {Header(1, "mdat"), true}, {Header(4, "free"), false},
      {Header(9, "free"), false}, {Box("uuid"), false},      {Bytes(7), false},
  };
  for (const auto& [ending, kept] : endings) {
    EXPECT_EQ(Open({Join({file, ending})})->FindUuidBox(false, 0, second).has_value(), kept)
        << ::testing::PrintToString(ending);
  }
}

TEST_F(OpenRecording, ReadsSamplesBeyond4GiB) {
  // Past 4 GiB, so an offset cut to 32 bits would point elsewhere. The odd 3 keeps it off round
  // boundaries.
  constexpr uint64_t kChunkOffset = (uint64_t{5} << 30) + 3;
  const Bytes samples = Counting(12, 100);
  TrackPlan track = ShortTrack("vide", VisualEntry("avc1"));
  track.tables = Join({track.tables, FullBox("co64", {Words({1}), LongWords({kChunkOffset})})});
  // The 'mdat' starts right behind 'ftyp' and ends with the samples. Its size includes its own
  // header, so only the 'ftyp' is taken off.
  const uint64_t mediaSize = kChunkOffset + samples.size() - FileType().size();
  const std::u16string path =
      m_folder.Write(u"sparse", Join({FileType(), Header(1, "mdat"), LongWords({mediaSize})}));
  {
    const Bytes tail = Join({samples, Box("moov", {MovieHeader(), TrackBox(track)})});
    // Opening for reading and writing keeps the header already written, while writing alone would
    // empty the file. Seeking past the end leaves a gap that need not take disk space where sparse
    // files are supported. The block closes the stream, so everything is written before the movie
    // is opened.
    std::fstream file(platform::ToNativePath(path),
                      std::ios::in | std::ios::out | std::ios::binary);
    ASSERT_TRUE(file.seekp(kChunkOffset)
                    .write(reinterpret_cast<const char*>(tail.data()), std::ssize(tail)));
  }

  QnpStreamInfo recording;
  ASSERT_TRUE(recording.Open({path}));
  const auto reader = recording.GetMediaDataHandler(0, false);
  // Samples of 4 bytes lie in one chunk, so the third starts 8 bytes in and its first byte is 100
  // + 8.
  EXPECT_EQ(reader->GetMediaStreamInfo().GetSampleByIndex(2).value().offset, kChunkOffset + 8);
  Bytes buffer(4);
  EXPECT_EQ(reader->ReadSample(2, buffer), 4u);
  EXPECT_EQ(buffer, Counting(4, 108));
}

}  // namespace
}  // namespace vyr::test
