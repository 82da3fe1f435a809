/*
 * Opens whole clips through a manager and compares the records it returns with the values the
 * clips were made with. Fixtures cover the ordinary forms. For the rest a ClipDraft is changed in
 * memory, and the Open helper writes it out and reads it back, so a test can alter one draft and
 * open it again. The last tests cover files that must be refused and several managers working at
 * once.
 */
#include <gmock/gmock.h>

#include <thread>

#include "tests/clipinfo/clip_test.h"
#include "tests/support/paths.h"

namespace vyr::test {
namespace {

using clip_maker::Bytes;
using clip_maker::ByteWriter;
using testing::ElementsAre;
using testing::FieldsAre;
using Manager = ClipTest;

TEST(FileKind, FollowsTheExtension) {
  using enum MediaFileKind;
  // The comparison ignores case and goes by the last dot, so "a.mp4.Jpg" is a JPEG. A dot in a
  // folder name does not count ("a.mp4/clip"), nor does a name without a dot.
  const std::pair<const char16_t*, MediaFileKind> cases[] = {
      {u"a.MP4", kMp4},  {u"a.mp4.Jpg", kJpeg},  {u"a.jpeg", kJpeg}, {u"a.pzm", kPzm},
      {u"a.mov", kNone}, {u"a.mp4/clip", kNone}, {u"mp4", kNone},    {u"", kNone},
  };
  for (const auto& [path, kind] : cases) {
    EXPECT_EQ(GetFileKindFromExtension(path), kind);
    // The factory decides by the path alone and gives null for an unknown extension, so callers
    // with arbitrary paths must test the pointer before calling Open.
    EXPECT_EQ(CreateInformationManager(path) != nullptr, kind != kNone);
  }
}

TEST_F(Manager, ReadsAnH264Movie) {
  const auto manager = Open(FixturePath("h264_aac.mp4"));

  const BasicFileInfo file = manager->GetFileInfo();
  EXPECT_EQ(file.fileName, u"h264_aac.mp4");
  EXPECT_EQ(file.fileSize, ReadFixture("h264_aac.mp4").size());
  EXPECT_THAT(std::tie(file.fileKind, file.brandKind),
              FieldsAre(MediaFileKind::kMp4, BrandKind::kMp42));
  EXPECT_THAT(std::tie(file.make, file.model, file.cameraModelId, file.bodySerial, file.software),
              FieldsAre("Orvel", "Vyr One", 0x00010001, "012345678901", "vyr-clip-maker"));
  EXPECT_THAT(std::tie(file.lensName, file.lensType, file.lensSerial),
              FieldsAre("Vyr Duo Wide", LensType::kDualWide, "0000424242"));
  EXPECT_TRUE(file.opened && file.isMakerFile && file.modelIdFromMakerNote &&
              file.hasLensCalibration && file.hasQxfbTexts);
  // The length is passed explicitly because a view made from the pointer alone would run on until
  // it met a zero byte.
  EXPECT_EQ(std::string_view(file.qxfbTexts[0].data(), 16), "recording-000001");

  const BasicVideoInfo video = manager->GetVideoInfo();
  EXPECT_THAT(std::tie(video.trackIndex, video.formatCode, video.width, video.height),
              FieldsAre(0, BoxCode("avc1"), 640, 360));
  // 30000 / 1001 is about 29.97 frames a second, so the 24 samples last roughly 0.8 seconds.
  EXPECT_THAT(std::tie(video.timeScale, video.sampleDelta, video.sampleCount),
              FieldsAre(30000, 1001, 24));
  // As in the H.264 parameter sets, chroma format 1 is 4:2:0, and a depth of 0 above 8 means 8-bit
  // luma.
  EXPECT_THAT(std::tie(video.chromaFormat, video.lumaBitDepthMinus8, video.fullRange),
              FieldsAre(1, 0, false));
  EXPECT_EQ(video.GetTransferClass(), TransferClass::kBt709);
  EXPECT_EQ(video.timeOffsetText, "+02:00");
  // H.264 has no video parameter set, so that buffer stays empty. The check is an ASSERT because
  // the next lines read the first byte of the other two buffers.
  ASSERT_TRUE(video.vpsBytes.empty() && !video.spsBytes.empty() && !video.ppsBytes.empty());
  // The low five bits of an H.264 unit's first byte are its type: 0x67 & 0x1F gives 7, a sequence
  // parameter set, and 8 is a picture parameter set.
  EXPECT_EQ(video.spsBytes.data()[0] & 0x1F, 7);  // NAL unit types
  EXPECT_EQ(video.ppsBytes.data()[0] & 0x1F, 8);

  const BasicAudioInfo audio = manager->GetAudioInfo();
  EXPECT_THAT(std::tie(audio.trackIndex, audio.formatCode, audio.sampleRate, audio.channelCount,
                       audio.hasPcmConfig),
              FieldsAre(1, BoxCode("mp4a"), 48000, 2, false));

  const BasicTimecodeInfo timecode = manager->GetTimecodeInfo();
  // The last value is the whole number of frames counted per second, 30, and not the true rate of
  // 30000 / 1001.
  EXPECT_THAT(std::tie(timecode.timecodeFlags, timecode.timecodeTimeScale, timecode.frameDuration,
                       timecode.framesPerSecond),
              FieldsAre(2, 30000, 1001, 30));
  EXPECT_FALSE(manager->GetTimedMetadataInfo().Exists() || manager->GetStillInfo().present);
}

TEST_F(Manager, ReadsAnHevcMovieWithFourTracks) {
  const auto manager = Open(FixturePath("hevc_ipcm4.mp4"));

  const BasicVideoInfo video = manager->GetVideoInfo();
  EXPECT_THAT(std::tie(video.formatCode, video.brandKind, video.chromaFormat,
                       video.lumaBitDepthMinus8, video.fullRange),
              FieldsAre(BoxCode("hvc1"), BrandKind::kGhvc, 2, 2, true));
  // In HEVC the type sits above the lowest bit of the first byte, so 0x40 >> 1 is 32. The video,
  // sequence and picture parameter sets are 32, 33 and 34, which the loop counts up in that order.
  int unitType = 32;
  for (const HeapBuffer& unit : {video.vpsBytes, video.spsBytes, video.ppsBytes}) {
    ASSERT_FALSE(unit.empty());
    EXPECT_EQ(unit.data()[0] >> 1, unitType++);
  }

  // Audio tracks are numbered from 0 among themselves, while trackIndex counts the movie's tracks.
  // With the video at 0, audio track 3 is therefore track 4. An index past the last gives an empty
  // optional.
  ASSERT_EQ(manager->GetAudioTrackCount(), 4);
  const BasicAudioInfo last = manager->GetAudioTrackInfo(3).value();
  EXPECT_THAT(std::tie(last.trackIndex, last.channelCount, last.bitsPerSample, last.hasPcmConfig,
                       last.pcmSampleSize),
              FieldsAre(4, 1, 24, true, 24));
  EXPECT_FALSE(manager->GetAudioTrackInfo(4));
}

TEST_F(Manager, ReadsARawMovie) {
  ClipDraft draft;
  draft.SetRaw(kStudioRawCamera, "OrvelPZM0002");
  // The search must pass over the first two records without stopping, take the third, and not let
  // the fourth replace it.
  ByteWriter sample;  // too short, of another kind, the wanted one, and one too late
  sample.Add(TimedRecord(16, 7, 1)).Add(TimedRecord(32, 6, 2));
  sample.Add(TimedRecord(32, 7, 0x0A0B0C)).Add(TimedRecord(32, 7, 3));
  draft.movie.tracks.push_back(TimedMetadataTrack(sample.Take()));
  const auto manager = Open(draft);

  const BasicFileInfo file = manager->GetFileInfo();
  EXPECT_THAT(
      std::tie(file.fileKind, file.brandKind, file.make, file.lensSerial, file.lensType),
      FieldsAre(MediaFileKind::kPzm, BrandKind::kPzm, "Orvel", "0000424242", LensType::kDualWide));
  EXPECT_TRUE(file.isMakerFile && file.hasLensCalibration);

  const BasicVideoInfo video = manager->GetVideoInfo();
  EXPECT_THAT(std::tie(video.formatCode, video.width, video.height, video.rawCodecParameter),
              FieldsAre(BoxCode("PZAW"), 640, 360, 0x0C0D));
  // A RAW track brings no colour description, and 255 stands for a chroma format that is not
  // known.
  EXPECT_THAT(std::tie(video.hasColorDescription, video.chromaFormat), FieldsAre(false, 255));
  EXPECT_THAT(std::tie(video.captureRate, video.timeOffsetText), FieldsAre(30000, "+02:00"));
  EXPECT_TRUE(video.hasTimedRecordBytes);
  // These are the low three bytes of 0x0A0B0C, highest first.
  EXPECT_THAT(video.timedRecordBytes, ElementsAre(0x0A, 0x0B, 0x0C));

  const BasicTimedMetadataInfo timed = manager->GetTimedMetadataInfo();
  EXPECT_THAT(std::tie(timed.trackIndex, timed.formatCode, timed.sampleDelta),
              FieldsAre(1, BoxCode("QTMD"), 1001));

  // The timed records stay in the draft, so the camera model alone makes the difference here.
  draft.SetCamera(kRawCamera);
  EXPECT_FALSE(Open(draft)->GetVideoInfo().hasTimedRecordBytes) << "not a studio camera";
}

TEST_F(Manager, ReadsAStill) {
  const auto manager = Open(FixturePath("adobergb.jpg"));
  EXPECT_THAT(manager->GetStillInfo(),
              FieldsAre(true, BoxCode("jpeg"), 640, 360, 2, false, 0, true));
  EXPECT_FALSE(manager->GetVideoInfo().Exists() || manager->GetAudioInfo().Exists());

  ClipDraft draft("--format srgb");
  draft.tags.exif = {};
  // A tag of 75 elements ends at index 74, so element 75 is missing. The Exif directory was
  // emptied as well, which leaves the defaults to be seen.
  draft.tags.makerNote.Shorts(0x4060, ShortTag(2, {{1, 1}})).Shorts(0x0001, ShortTag(75, {}));
  EXPECT_THAT(Open(draft)->GetStillInfo(),
              FieldsAre(true, BoxCode("jpeg"), 640, 360, 1, true, 0xFFFF, false));

  // A stored 0 is a value of its own and must not be replaced by what an absent tag gives.
  draft.tags.exif.Short(0xA001, 0);
  EXPECT_EQ(Open(draft)->GetStillInfo().colorSpace, 0);
}

TEST_F(Manager, NamesCameraAndLensFromWhatThereIs) {
  ClipDraft draft("--format srgb");
  draft.tags.makerNote = {};
  // The maker note now lacks the camera and lens tags, so the camera has to come from the model
  // name in 0x0110 and the lens from the Exif name in 0xA434.
  draft.tags.makerNote.Shorts(0x0002, ShortTag(4, {{0, 3}}));
  draft.tags.ifd0.Text(0x0110, "Vyr Studio").Text(0x010F, std::string(40, 'm'));
  draft.tags.exif.Text(0xA434, "Vyr Solo").Text(0xA431, std::string(32, 's'));
  const auto manager = Open(draft);

  const BasicFileInfo file = manager->GetFileInfo();
  EXPECT_THAT(std::tie(file.cameraModelId, file.modelIdFromMakerNote),
              FieldsAre(0x40010002, false));
  EXPECT_EQ(file.lensType, LensType::kSingle);
  // This looks the lens up without asking whether it fits the camera; the pairing is judged by
  // CheckSupported.
  EXPECT_TRUE(manager->IsKnownLens()) << "though not on this camera";
  // An overlong make is cut, here from 40 characters to 31, whereas the 32-character serial below
  // is dropped altogether.
  EXPECT_THAT(std::tie(file.make, file.isMakerFile), FieldsAre(std::string(31, 'm'), false));
  EXPECT_EQ(file.bodySerial, "") << "too long to be read";
  EXPECT_THAT(std::tie(file.mn0002_0, file.mn0002_0Is3), FieldsAre(3, true));

  // The model name is still "Vyr Studio", yet the stored number is reported, even though it
  // differs from the one that name leads to.
  draft.SetCamera(0x1234);
  EXPECT_EQ(Open(draft)->GetFileInfo().cameraModelId, 0x1234) << "the maker note wins";
}

TEST_F(Manager, TheCalibrationIndexPairNeedsBothElements) {
  ClipDraft draft;
  int16_t first = 0;
  uint16_t second = 0;
  draft.tags.makerNote.Shorts(0x0093, ShortTag(30, {{28, 5}, {29, 6}}));
  EXPECT_TRUE(Open(draft)->GetCalibrationIndexPair(first, second));
  EXPECT_THAT(std::tie(first, second), FieldsAre(5, 6));

  // With 29 elements index 28 exists and 29 does not. The call fails but has already written both
  // outputs, 7 and 0xFFFF, so callers must go by the result and not expect their old values back.
  draft.tags.makerNote.Shorts(0x0093, ShortTag(29, {{28, 7}}));
  EXPECT_FALSE(Open(draft)->GetCalibrationIndexPair(first, second));
  EXPECT_THAT(std::tie(first, second), FieldsAre(7, 0xFFFF));
}

TEST_F(Manager, AMovieWithoutThumbnailOpensWithDefaults) {
  ClipDraft draft;
  // The maker note values go with the thumbnail, while the width still comes from the video track.
  // The fields without a source keep their defaults, and the lens is unknown.
  draft.hasThumbnail = false;
  const auto manager = Open(draft);
  const BasicVideoInfo video = manager->GetVideoInfo();
  EXPECT_THAT(std::tie(video.width, video.hasCaptureRate, video.hasMn4026_4, video.mn0034_25),
              FieldsAre(640, false, false, UINT64_MAX));
  EXPECT_FALSE(manager->IsKnownLens());
}

TEST_F(Manager, RefusesWhatItCannotRead) {
  // Starts from a new draft on each call, so the change for one row cannot reach another.
  const auto movie = [](const Change& change) {
    ClipDraft draft;
    change(draft);
    return draft.Write();
  };
  const auto with = [&](const clip_maker::Track& track) {
    return movie([&](ClipDraft& clip) { clip.movie.tracks.push_back(track); });
  };
  const Bytes still = ReadFixture("srgb.jpg");
  const Bytes whole = ReadFixture("h264_aac.mp4");
  // The extension picks the reader, which is why sound contents under the wrong name must fail
  // too. The last row alters byte 7 of the sample entry: four bytes of size come first, then the
  // four-letter code, so that is the code's last letter.
  const std::pair<const char16_t*, Bytes> files[] = {
      {u"empty.mp4", {}},
      {u"still.mp4", still},
      {u"movie.jpg", whole},
      {u"cut.mp4", Bytes(whole.begin(), whole.begin() + 1000)},
      {u"no frame.jpg", Bytes(still.begin(), still.begin() + 500)},
      {u"foreign.mp4", ReadFixture("plain.mp4")},
      {u"no records.mp4", clip_maker::WriteMovie(ClipDraft().movie)},
      {u"44100.mp4", with(PcmTrack("twos", 2, 16, 44100))},
      {u"8 bits.mp4", with(PcmTrack("twos", 2, 8))},
      {u"six channels.mp4", with(PcmTrack("twos", 6, 16))},
      {u"no timed sample.mp4",
       with({.handler = "meta", .sampleEntry = clip_maker::WriteSampleEntry("QTMD", {})})},
      {u"other codec.mp4",
       movie([](ClipDraft& clip) { clip.movie.tracks[0].sampleEntry[7] = '3'; })},
  };
  for (const auto& [name, bytes] : files) {
    const auto manager = CreateInformationManager(m_folder.Write(name, bytes));
    EXPECT_FALSE(manager->Open()) << testing::PrintToString(name);
    // The flag says that the file could be opened and had content, not that it was understood: it
    // is false for the empty file and true for the others, although Open refuses them all.
    EXPECT_EQ(manager->GetFileInfo().opened, !bytes.empty());
  }
}

TEST_F(Manager, ManagersOnSeveralThreadsAreIndependent) {
  // The vector is destroyed at the end of the test body and each jthread joins then, so no thread
  // outlives the fixture whose Open it calls.
  std::vector<std::jthread> threads;
  for (const char* name : {"h264_aac.mp4", "h264_aac.mp4", "hevc_ipcm4.mp4", "srgb.jpg"}) {
    threads.emplace_back([=] { EXPECT_TRUE(Open(FixturePath(name))->CheckSupported()); });
  }
}

}  // namespace
}  // namespace vyr::test
