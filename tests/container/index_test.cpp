/*
 * Checks how the sample tables of a track become an index of records, one per sample or, for PCM,
 * one per chunk. Most tests start from a track of six samples, replace single tables, open it as a
 * movie through StreamOf and compare whole columns of the records. The MediaBox tests ask the
 * parsed box directly, one step earlier. The long recordings also skip the movie and build the
 * index from an EvenTrack, because the file size they claim is only a number there.
 */
#include "container/boxes/media_box.h"
#include "container/index/sample_index.h"
#include "tests/container/helpers.h"

namespace vyr::test {
namespace {

using ::testing::ElementsAre;
using Record = PzcSampleRecord;
using SampleIndex = RecordingTest;

// One field of every record.
template <typename Field>
std::vector<int64_t> Column(const PzcMediaStreamInfo& stream, Field Record::*field) {
  // Everything becomes int64_t, so flags, sizes and negative times can all be compared with plain
  // numbers.
  std::vector<int64_t> values;
  for (uint64_t i = 0; i < stream.GetSampleRecordCount(); ++i) {
    values.push_back(static_cast<int64_t>(stream.GetSampleByIndex(i).value().*field));
  }
  return values;
}

// Six samples of 1024 units and 1 to 6 bytes, in chunks of 2, 2 and 1 and 1. A table in `changes`
// replaces the one of its type.
TrackPlan SixSamples(const std::string& handler, const Bytes& entry, Parts changes = {}) {
  // With these tables the samples lie at 100, 101, 200, 203, 300 and 400: the fourth follows the
  // third, 3 bytes long, in the chunk at 200. The changes are joined last because the later of two
  // tables with one type counts.
  return {
      .handler = handler,
      .entries = {entry},
      .duration = 6 * 1024,
      .tables = Join({Table("stts", {{4, 1024}, {2, 1024}}), Table("stsc", {{1, 2, 1}, {3, 1, 1}}),
                      SampleSizeTable({1, 2, 3, 4, 5, 6}),
                      Table("stco", {{100}, {200}, {300}, {400}}), Join(changes)})};
}

TrackPlan Video(Parts changes = {}) { return SixSamples("vide", VisualEntry("avc1"), changes); }
TrackPlan Aac(Parts changes = {}) {
  return SixSamples("soun", SoundEntry("mp4a", 0, 2, 16), changes);
}
TrackPlan Pcm(Parts changes = {}) {
  return SixSamples("soun", SoundEntry("twos", 0, 2, 16), changes);
}

TEST(MediaBox, PlacesSamplesInChunks) {
  const Bytes dref = Table("dref", {});
  // The 'co64' with a single offset comes before the 'stco' with five. Only the later one gives
  // enough chunks for the positions below.
  const Bytes tables =
      Join({FullBox("co64", {Words({1}), LongWords({9})}), Table("stsc", {{1, 4, 1}, {3, 2, 2}}),
            Table("stco", {{1}, {2}, {3}, {4}, {5}}), FullBox("sdtp", {{1, 2}})});
  PzcMediaBox media;
  ASSERT_TRUE(media.Init(Box("mdia", {Box("minf", {Box("dinf", {dref}), Box("stbl", {tables})})})));
  // Carried from call to call while the sample numbers ascend.
  size_t run = 0;
  EXPECT_EQ(media.SampleToChunk(0, run), (ChunkPosition{1, 0, 4, 1}));
  // Chunks 1 and 2 hold four samples each, so sample 7 is in chunk 2 with three before it, one
  // left counting itself, and sample description 1.
  EXPECT_EQ(media.SampleToChunk(7, run), (ChunkPosition{2, 3, 1, 1}));
  EXPECT_EQ(media.SampleToChunk(8, run), (ChunkPosition{3, 0, 2, 2}));
  EXPECT_EQ(media.SampleToChunk(13, run), (ChunkPosition{5, 1, 1, 2}));
  // Two chunks of four and three of two make 14 samples, so number 14 is the first without a
  // place.
  EXPECT_EQ(media.SampleToChunk(14, run), ChunkPosition{});
  EXPECT_EQ(CopyOf(media.DataReference()), dref);
  EXPECT_THAT(media.Tables().dependencyFlags, ElementsAre(1, 2));
}

TEST(MediaBox, SizesSoundThatIsCountedInFrames) {
  // Plain entries give channels times bytes: 2 x 2 is 4. The version 1 entry states 6 bytes per
  // frame itself, which wins over the 4 that its 16 bits would give.
  const std::pair<Bytes, uint32_t> cases[] = {
      {SoundEntry("twos", 0, 2, 16), 4},
      {SoundEntry("twos", 0, 1, 8), 1},
      {SoundEntry("in24", 1, 2, 16, {Words({1, 3, 6, 2})}), 6},
      {SoundEntry("lpcm", 2, 2, 16), 1},
  };
  for (const auto& [entry, size] : cases) {
    PzcMediaBox media;
    ASSERT_TRUE(media.Init(MediaBox(ShortTrack("soun", entry, 1))));
    EXPECT_EQ(media.GetSampleSize(2), size);
    EXPECT_EQ(media.GetSampleSize(3), 0u);
  }
}

TEST_F(SampleIndex, VideoHasCompositionTimesAndSyncOffsets) {
  // 0xFFFFFC00 is read as -1024, and the run of zero samples is passed over. The third sample gets
  // 2048 - 1024 - 1024 = 0, the last shift being the edit list's.
  TrackPlan track = Video(
      {Table("ctts", {{2, 2048}, {0, 7}, {1, 0xFFFFFC00}, {1, 1024}}), Table("stss", {{2}, {5}})});
  track.extra = EditList(1024);
  const auto stream = StreamOf(track);
  EXPECT_THAT(Column(*stream, &Record::decodeTime), ElementsAre(0, 1024, 2048, 3072, 4096, 5120));
  // The edit list shifts only the samples that 'ctts' covers.
  EXPECT_THAT(Column(*stream, &Record::compositionTime),
              ElementsAre(1024, 2048, 0, 3072, 4096, 5120));
  EXPECT_THAT(Column(*stream, &Record::offset), ElementsAre(100, 101, 200, 203, 300, 400));
  EXPECT_THAT(Column(*stream, &Record::isSync), ElementsAre(0, 1, 0, 0, 1, 0));
  // 'stss' counts from 1, so the sync samples are records 1 and 4. Record 0 has none before it and
  // gets 0, while record 3 points two back.
  EXPECT_THAT(Column(*stream, &Record::syncOffset), ElementsAre(0, 0, -1, -2, 0, -1));
  EXPECT_EQ(stream->GetMaxSampleSize(), 6u);
  EXPECT_EQ(stream->GetTotalSampleBytes(), 21u);
  // Both 'stts' runs have the same delta, so it still counts as constant.
  EXPECT_EQ(stream->GetConstantSampleDelta(0), 1024u);
}

TEST_F(SampleIndex, TimedMetadataIsPresentedWhenDecoded) {
  const auto stream =
      StreamOf(SixSamples("meta", PlainEntry("qxdm"),
                          {Table("stts", {{1, 10}, {0, 5}, {5, 20}}), Table("ctts", {{6, 99}})}));
  EXPECT_THAT(Column(*stream, &Record::compositionTime), ElementsAre(0, 10, 30, 50, 70, 90));
  EXPECT_THAT(Column(*stream, &Record::isSync), ::testing::Each(1));
  EXPECT_EQ(stream->GetConstantSampleDelta(0), 0u);
  // The third sample lasts from 30 up to 50, so 49 still belongs to it. The last one ends at 110,
  // which is already outside.
  EXPECT_EQ(stream->GetSampleByTime(49).value().firstSample, 2u);
  EXPECT_FALSE(stream->GetSampleByTime(110));
}

TEST_F(SampleIndex, AacLeavesOutThePriming) {
  const auto plain = StreamOf(Aac());
  // Even without an edit list the first unit is left out, though the sample count stays 6.
  EXPECT_THAT(Column(*plain, &Record::offset), ElementsAre(101, 200, 203, 300, 400));
  EXPECT_EQ(plain->GetSampleCount(), 6u);

  TrackPlan track = Aac();
  // 2112 covers two units of 1024 and part of a third, so three are left out. Numbers and times
  // start again at 0 with the fourth.
  track.extra = EditList(2112);
  const auto edited = StreamOf(track);
  EXPECT_THAT(Column(*edited, &Record::size), ElementsAre(4, 5, 6));
  EXPECT_THAT(Column(*edited, &Record::firstSample), ElementsAre(0, 1, 2));
  EXPECT_THAT(Column(*edited, &Record::compositionTime), ElementsAre(0, 1024, 2048));
}

TEST_F(SampleIndex, PcmHasARecordPerChunk) {
  // The size table says 1, but a frame of two 16-bit channels takes 4 bytes, so 100 frames make
  // 400. The chunks hold 100, 100, 50 and 50 frames.
  TrackPlan track = Pcm({Table("stts", {{250, 1}}), Table("stsc", {{1, 100, 1}, {3, 50, 1}}),
                         ConstantSampleSize(1, 300), Table("stss", {{1}})});
  track.duration = 250;
  const auto stream = StreamOf(track);
  EXPECT_THAT(Column(*stream, &Record::size), ElementsAre(400, 400, 200, 200));
  EXPECT_THAT(Column(*stream, &Record::firstSample), ElementsAre(0, 100, 200, 250));
  // The last chunk lies beyond the track's duration.
  EXPECT_THAT(Column(*stream, &Record::decodeTime), ElementsAre(0, 100, 200, 0));
  EXPECT_THAT(Column(*stream, &Record::duration), ElementsAre(100, 100, 50, 0));
  // For PCM this distance is in frames, not records: from the third chunk it is 200 back to frame
  // 0.
  EXPECT_THAT(Column(*stream, &Record::syncOffset), ElementsAre(0, -100, -200, 0));
  EXPECT_EQ(stream->GetSampleByNumber(199).value().recordIndex, 1u);
  EXPECT_EQ(stream->GetSampleByTime(200).value().recordIndex, 2u);
  EXPECT_FALSE(stream->GetSampleByNumber(300));
}

TEST_F(SampleIndex, EndsWhereTheTablesStopMakingSense) {
  // Two good samples, then one that takes no time. Video keeps the two, PCM the one chunk that
  // holds them, and AAC nothing.
  const Bytes zeroDelta = Table("stts", {{2, 1024}, {1, 0}, {3, 1024}});
  const struct {
    const char* name;
    TrackPlan track;
    uint64_t records;
  } cases[] = {
      {"no tables", {.duration = 10}, 0},
      {"unknown kind of track", SixSamples("text", PlainEntry("text")), 0},
      {"times end early", Video({Table("stts", {{2, 1024}})}), 2},
      {"duration ends early", Video({Table("stts", {{6, 2048}})}), 3},
      {"sizes end early", Video({FullBox("stsz", {Words({0, 0xFFFFFFFF, 1, 2})})}), 2},
      {"video, zero delta", Video({zeroDelta}), 2},
      {"PCM, zero delta", Pcm({zeroDelta}), 1},
      {"AAC, zero delta", Aac({zeroDelta}), 0},
      {"AAC, counts differ", Aac({Table("stts", {{3, 2048}})}), 0},
      {"AAC, durations differ", Aac({Table("stts", {{6, 1000}})}), 0},
      {"AAC, no first chunk", Aac({Table("stsc", {{2, 6, 1}})}), 0},
      {"AAC, empty chunks", Aac({Table("stsc", {{1, 2, 1}, {2, 0, 1}})}), 1},
      {"AAC, runs out of order", Aac({Table("stsc", {{1, 2, 1}, {2, 2, 1}, {1, 2, 1}})}), 3},
      {"AAC, empty sample", Aac({SampleSizeTable({1, 2, 3, 0, 5, 6})}), 2},
  };
  for (const auto& [name, track, records] : cases) {
    const auto stream = StreamOf(track);
    EXPECT_EQ(stream->GetSampleRecordCount(), records) << name;
    // The count itself is the first index past the end and must give nothing.
    EXPECT_FALSE(stream->GetSampleByIndex(records)) << name;
  }
}

TEST_F(SampleIndex, BelievesOnlyWhatTheFileCanHold) {
  constexpr uint32_t kClaimed = 0x7FFFFFFF;
  const Bytes claims = Join({Table("stts", {{kClaimed, 1}}), Table("stsc", {{1, kClaimed, 1}}),
                             ConstantSampleSize(1000, kClaimed)});
  for (TrackPlan track : {Video({claims}), Aac({claims})}) {
    track.duration = kClaimed;
    // The movie has 4096 bytes of media, and at 1000 bytes each only four samples fit into that.
    EXPECT_LE(StreamOf(track)->GetSampleRecordCount(), 4u);
  }
  // A sample larger than the file must not set the maximum, or readers would size their buffers by
  // it.
  EXPECT_EQ(StreamOf(Video({SampleSizeTable({1, 0xF0000000, 3})}))->GetMaxSampleSize(), 3u);
  // Samples whose chunk has no offset stay in the index with offset 0.
  EXPECT_THAT(Column(*StreamOf(Video({Table("stco", {{100}, {200}})})), &Record::offset),
              ElementsAre(100, 101, 200, 203, 0, 0));
}

// Samples of one duration and size, in chunks of one length that lie back to back from offset 0.
struct EvenTrack {
  std::string handler;
  Bytes entry;
  uint32_t samples;
  uint32_t delta;
  uint32_t sampleSize;
  uint32_t samplesPerChunk;

  std::unique_ptr<const PzcBaseMediaStreamInfo> Index(uint64_t fileSize) const {
    std::vector<uint64_t> offsets;
    // Counts in 64 bits, because a day of PCM takes the offsets past 4 GiB and the last step could
    // wrap a 32-bit counter.
    for (uint64_t first = 0; first < samples; first += samplesPerChunk) {
      offsets.push_back(first * sampleSize);
    }
    const Bytes tables = Join(
        {Table("stts", {{samples, delta}}), Table("stsc", {{1, samplesPerChunk, 1}}),
         ConstantSampleSize(sampleSize, samples),
         FullBox("co64", {Words({static_cast<uint32_t>(offsets.size())}), LongWords(offsets)})});
    PzcMediaBox media;
    EXPECT_TRUE(media.Init(MediaBox({handler, {entry}, uint64_t{samples} * delta, tables})));
    // The box is gone when this returns, so the index has to stand on its own.
    return MakeSampleIndex(media, nullptr, fileSize);
  }
};

TEST(LongRecording, IsIndexedToItsLastSample) {
  constexpr uint32_t kDay = 24 * 3600;
  constexpr uint64_t kFileSize = uint64_t{1} << 40;
  const Bytes pcm = SoundEntry("twos", 0, 2, 16);
  // A day at 48000 Hz is 4,147,200,000 frames, which fits 32 bits only unsigned. At 4 bytes each
  // they take over 16 GB, so byte counts need 64 bits.
  const std::pair<const char*, EvenTrack> cases[] = {
      {"PCM in small chunks", {"soun", pcm, kDay * 48000, 1, 4, 4800}},
      {"PCM in one chunk", {"soun", pcm, kDay * 48000, 1, 4, kDay * 48000}},
      {"video", {"vide", VisualEntry("avc1"), kDay, 48000, 100000, 1}},
      {"timecode", {"tmcd", PlainEntry("tmcd"), kDay * 50, 1, 4, 50}},
  };
  for (const auto& [name, track] : cases) {
    SCOPED_TRACE(name);
    const auto index = track.Index(kFileSize);
    const Record* last = index->FindByNumber(track.samples - 1);
    ASSERT_TRUE(last);
    // The chunks lie back to back from offset 0, so the last record must end exactly where all the
    // samples end.
    EXPECT_EQ(last->offset + last->size, uint64_t{track.samples} * track.sampleSize);
    EXPECT_EQ(last->decodeTime + last->duration, int64_t{track.samples} * track.delta);
  }
}

TEST(LongRecording, IsNotBelievedOfASmallFile) {
  constexpr uint32_t kFileSize = 5'000'000;
  // One sample per byte, all in one chunk, is the most that a file of this size can claim.
  const EvenTrack everyByte{"meta", PlainEntry("qxdm"), kFileSize, 1, 1, kFileSize};
  const size_t records = everyByte.Index(kFileSize)->Records().size();
  // That allows 8 bytes per sample, less than a record takes, so the index can't hold a record for
  // each.
  EXPECT_LE(records * sizeof(PzcSampleRecord), 8 * kFileSize) << "an index is a few times its file";
}

}  // namespace
}  // namespace vyr::test
