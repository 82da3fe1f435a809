/*
 * Opens two generated files as one recording and checks that sample numbers, times and reads run
 * on from the first file into the second. Video samples are single frames, while sound can be read
 * by frame or by whole chunk. Media bytes count upwards, so an expected result follows from the
 * sample's position alone. The last tests check reads that must fail, and files that vanish or
 * shrink while the recording is open.
 */
#include "platform/file.h"
#include "tests/container/helpers.h"

namespace vyr::test {
namespace {

// Two files, each with 30 frames of 2 bytes and, over the same bytes, three PCM chunks of 5 frames.
// The recording's media bytes count from 0 to 119.
class SplitRecording : public RecordingTest {
 protected:
  // Both tracks cover the same 60 bytes: 30 video frames of 2, or 15 sound frames of 4. The sound
  // chunks therefore lie 5 x 4 = 20 bytes apart.
  static Bytes File(uint8_t firstByte) {
    const TrackPlan video{
        .duration = 300,
        .tables = Join({Table("stts", {{30, 10}}), Table("stsc", {{1, 30, 1}}),
                        ConstantSampleSize(2, 30), Table("stco", {{kMediaOffset}})})};
    const TrackPlan sound{
        .handler = "soun",
        .entries = {SoundEntry("twos", 0, 2, 16)},
        .duration = 15,
        .tables =
            Join({Table("stts", {{15, 1}}), Table("stsc", {{1, 5, 1}}), ConstantSampleSize(4, 15),
                  Table("stco", {{kMediaOffset}, {kMediaOffset + 20}, {kMediaOffset + 40}})})};
    return MovieFile({MovieHeader(300), TrackBox(video), TrackBox(sound)}, Counting(60, firstByte));
  }

  // Cuts the buffer to the size that was reported, so a comparison also checks the length. A
  // failed read gives nullopt, which differs from an empty result.
  static std::optional<Bytes> Read(PzcMediaDataHandler& reader, uint64_t first, uint32_t count,
                                   size_t capacity = 200) {
    Bytes buffer(capacity);
    const auto size = reader.ReadSamples(first, count, buffer);
    if (!size) return std::nullopt;
    buffer.resize(*size);
    return buffer;
  }

  // The tests dereference the recording unchecked, so a failed open has to stop them here.
  void SetUp() override { ASSERT_TRUE(m_recording); }

  std::unique_ptr<QnpStreamInfo> m_recording = Open({File(0), File(60)});
};

TEST_F(SplitRecording, CountsOverAllFiles) {
  EXPECT_EQ(m_recording->GetLastFileIndex(), 1u);
  EXPECT_EQ(m_recording->GetMovieDuration(), 600u);
  const auto reader = m_recording->GetMediaDataHandler(0, false);
  // The reader must go on working after its recording is gone.
  m_recording.reset();

  EXPECT_EQ(reader->GetSampleCount(), 60u);
  EXPECT_EQ(reader->GetDuration(), 600u);
  EXPECT_EQ(reader->GetSampleDuration(45), 10);
  EXPECT_EQ(reader->GetSampleCompositionTime(45), 450);
  // 60 is one past the last sample and has no duration.
  EXPECT_EQ(reader->GetSampleDuration(60), 0);

  const PzcMediaStreamInfo& stream = reader->GetMediaStreamInfo();
  // Sample 45 is frame 15 of the second file: time 45 x 10 = 450, offset 15 x 2 = 30 into its
  // media.
  const PzcSampleRecord expected{.decodeTime = 450,
                                 .compositionTime = 450,
                                 .duration = 10,
                                 .fileIndex = 1,
                                 .offset = kMediaOffset + 30,
                                 .size = 2,
                                 .firstSample = 45,
                                 .recordIndex = 45};
  EXPECT_EQ(stream.GetSampleByNumber(45), expected);
  EXPECT_EQ(stream.GetSampleByIndex(45), expected);
  // Sample 45 lasts from 450 up to but not including 460.
  EXPECT_EQ(stream.GetSampleByTime(459), expected);
  EXPECT_EQ(stream.GetSampleByTime(300).value().firstSample, 30u);
  EXPECT_FALSE(stream.GetSampleByTime(-1) || stream.GetSampleByTime(600));
  EXPECT_EQ(stream.GetSampleRecordCount(), 60u);
  EXPECT_EQ(stream.GetFileLocation(1).value().path.GetWideString(), m_folder.PathOf(u"1"));
  EXPECT_TRUE(stream.GetDescriptor(1));
  EXPECT_FALSE(stream.GetFileLocation(2) || stream.GetDescriptor(2));
}

TEST_F(SplitRecording, ReadsAcrossChunksAndFiles) {
  const auto video = m_recording->GetMediaDataHandler(0, true);
  // Frame 29 ends the first file with bytes 58 and 59, and frame 30 opens the second with 60 and
  // 61.
  EXPECT_EQ(Read(*video, 29, 2), Counting(4, 58));
  // A count beyond the end is cut to the two frames left. First plus count would wrap in 32 bits.
  EXPECT_EQ(Read(*video, 58, 0xFFFFFFFF), Counting(4, 116));

  const auto sound = m_recording->GetMediaDataHandler(1, false);
  EXPECT_EQ(Read(*sound, 6, 2), Counting(8, 24));
  // Frames 13 to 21 touch three chunks in two files and fill the 36 bytes exactly.
  EXPECT_EQ(Read(*sound, 13, 9, 36), Counting(36, 52));
  Bytes chunk(sound->GetMaxSampleSize());
  // ReadSample counts whole chunks here: number 4 is the second chunk of the second file, at byte
  // 60 + 20.
  EXPECT_EQ(sound->ReadSample(4, chunk), 20u);
  EXPECT_EQ(chunk, Counting(20, 80));
  EXPECT_FALSE(sound->ReadSample(6, chunk));
}

TEST_F(SplitRecording, ReadsInsideAChunkOfMoreThan4GiB) {
  // At 4 bytes a frame the chunk spans 4 GiB and 4 bytes, though the file holds just 60 bytes of
  // media.
  constexpr uint32_t kFrames = (1u << 30) + 1;
  const TrackPlan sound{
      .handler = "soun",
      .entries = {SoundEntry("twos", 0, 2, 16)},
      .duration = kFrames,
      .tables = Join({Table("stts", {{kFrames, 1}}), Table("stsc", {{1, kFrames, 1}}),
                      ConstantSampleSize(1, kFrames), Table("stco", {{kMediaOffset}})})};
  const Bytes file = MovieFile({MovieHeader(), TrackBox(sound)}, Counting(60));
  const auto reader = Open({file, file, file, file, file})->GetMediaDataHandler(0, false);
  // The first sample number, 4294967303, does not fit 32 bits. It is frame 3 of the fifth file, so
  // its bytes start at 12.
  EXPECT_EQ(Read(*reader, 4 * uint64_t{kFrames} + 3, 2), Counting(8, 12));
}

TEST_F(SplitRecording, FailsAReadThatCannotBeWhole) {
  const auto sound = m_recording->GetMediaDataHandler(1, false);
  EXPECT_FALSE(Read(*sound, 30, 1));
  EXPECT_FALSE(Read(*sound, 0, 0));
  EXPECT_FALSE(Read(*sound, 0, 1, 0));
  EXPECT_FALSE(Read(*sound, 13, 9, 35));
  // The first chunk does not fit, though the part of the second would.
  EXPECT_FALSE(Read(*sound, 0, 6, 19));
}

TEST_F(SplitRecording, ALostFileSpoilsOnlyItsOwnSamples) {
  ASSERT_TRUE(platform::RemoveFile(m_folder.PathOf(u"1")));
  // The reader is made while the second file is missing, and that alone must not fail.
  const auto video = m_recording->GetMediaDataHandler(0, true);
  EXPECT_FALSE(Read(*video, 30, 1));
  EXPECT_EQ(Read(*video, 0, 1), Counting(2));

  Bytes cut = File(60);
  // Three bytes leave frame 30 whole and frame 31 with one of its two bytes. The same reader must
  // find the file again after its earlier failure.
  cut.resize(kMediaOffset + 3);
  m_folder.Write(u"1", cut);
  EXPECT_EQ(Read(*video, 30, 1), Counting(2, 60));
  EXPECT_FALSE(Read(*video, 31, 1));
}

}  // namespace
}  // namespace vyr::test
