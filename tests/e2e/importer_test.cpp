// The importer's selectors, apart from frames, sound and settings.
#include <stdexcept>

#include "abi/fourcc.h"
#include "platform/file.h"
#include "platform/library.h"
#include "platform/path.h"
#include "tests/clips/test_clips.h"
#include "tests/e2e/module_test.h"
#include "tests/e2e/view.h"
#include "tests/support/environment.h"

namespace vyr::test {
namespace {

using namespace std::string_view_literals;
using editor::AsParameter;
using editor::Clip;
using enum ImporterSelector;

using Importer = ModuleTest;

std::u16string ModulePath() { return platform::JoinPath(PackageFolder(), u"VyrVRPlugin.prm"); }

TEST_F(Importer, IntroducesItself) {
  // The resource type stands in the module as UTF-16, hence the zero after each letter. The sv
  // suffix keeps the embedded zeros, where a plain C string would end at the first.
  constexpr auto kResourceType = "I\0M\0P\0T\0"sv, kResourceBytes = "\0\0RVKY"sv;
  const std::vector<uint8_t> module = platform::ReadWholeFile(ModulePath()).value();
  EXPECT_FALSE(std::ranges::search(module, kResourceType).empty());
  EXPECT_FALSE(std::ranges::search(module, kResourceBytes).empty());

  const ImporterInformation information = m_plugin.Information();
  EXPECT_EQ((std::array{information.fixed52, information.fixed72, information.fixed145,
                        information.fixed149}),
            (std::array{100, 1, 1, 1}));
  EXPECT_EQ(m_plugin.Import(kCapabilityQuery, nullptr, nullptr), 101);
  EXPECT_EQ(m_plugin.Import(ImporterSelector{2}, nullptr, nullptr), 3);

  FormatDescription format = {};
  // Each extension ends with a zero and the list with one more, so "jpg" and "jpeg" take 3 + 1 + 4
  // + 1 + 1 = 10 bytes.
  EXPECT_EQ(m_plugin.Import(kFormatList, AsParameter(1), &format), 0);
  EXPECT_EQ(uint32_t(format.fileType), BoxCode("jpeg"));
  EXPECT_EQ(std::string_view(format.extensions, 10), "jpg\0jpeg\0\0"sv);
  // The record still holds the JPEG answer, which has a 'j' in byte 4, so the zero that ends the
  // shorter list must really be written.
  EXPECT_EQ(m_plugin.Import(kFormatList, AsParameter(0), &format), 0);
  EXPECT_EQ(uint32_t(format.fileType), BoxCode("mp42"));
  EXPECT_EQ(std::string_view(format.extensions, 5), "mp4\0\0"sv);
  EXPECT_STREQ(format.name, "Vyr VR Format");
  EXPECT_STREQ(format.shortName, "Vyr VR");
  // There are two formats, 0 and 1; the answer 301 tells the host that the list has ended.
  EXPECT_EQ(m_plugin.Import(kFormatList, AsParameter(2), &format), 301);
}

TEST_F(Importer, DescribesEachKindOfClip) {
  // Gathers the values that differ between kinds of clip, so that each case is one comparison.
  struct Facts {
    FourCC fileType, codec;
    int depth, depthCode, stillCode, width, height, timeScale, duration, stereo, hasAudio;

    bool operator==(const Facts&) const = default;
  };
  // Durations are in units of the time scale: 24 frames of 1001 units make 24024, and 6 frames
  // make 6006. A still has neither a time scale nor a duration.
  const std::pair<std::string_view, Facts> cases[] = {
      {"h264_aac.mp4", {BoxCode("mp42"), BoxCode("avc1"), 8, 5, 0, 640, 320, 30000, 24024, 2, 1}},
      {"hevc_twos4.mp4",
       {BoxCode("mp42"), BoxCode("hvc1"), 10, 5, 0, 640, 320, 30000, 24024, 2, 1}},
      {"single.mp4", {BoxCode("mp42"), BoxCode("avc1"), 8, 5, 0, 360, 360, 30000, 6006, 0, 0}},
      {"srgb.jpg", {BoxCode("jpeg"), BoxCode("jpeg"), 32, 7, 2, 640, 320, 0, 0, 2, 0}},
  };
  for (const auto& [name, facts] : cases) {
    SCOPED_TRACE(name);
    const auto clip = Import(name);
    const FileInformation is = clip->Information();
    EXPECT_EQ(
        (Facts{FourCC(clip->FileType()), is.codec, is.depth, is.depthCode, is.stillCode, is.width,
               is.height, is.timeScale, is.duration, int(is.stereoLayout), is.hasAudio}),
        facts);
    EXPECT_EQ((std::array<int, 6>{is.hasVideo, is.pixelAspectNumerator, is.pixelAspectDenominator,
                                  is.projection, is.horizontalViewDegrees, is.verticalViewDegrees}),
              (std::array{1, 1, 1, 1, 180, 180}));
    std::u16string effect;
    // Copies the name unit by unit up to its closing zero, so the rest of the field is not
    // compared.
    for (int i = 0; is.sourceSettingsEffect[i]; ++i) effect += is.sourceSettingsEffect[i];
    EXPECT_EQ(effect, u"AE.VyrVRSourceEffect");
  }

  const ColorProfileRecord colour = Import("hevc_ipcm4.mp4")->Colour().record;
  EXPECT_EQ((std::array{int(colour.kind), colour.primaries, colour.transfer, colour.matrix,
                        colour.bitDepth, colour.fullRange}),
            (std::array{3, 1, 1, 1, 10, 1}));
}

// Sets a 32-bit field in the first box of a type, which is the video track's.
void SetField(std::vector<uint8_t>& movie, std::string_view box, size_t offset, uint32_t value) {
  // Offsets count from the byte after the box type, which is the version. The box has to be
  // present, as the result of the search is not checked. The value is written high byte first:
  // 30000 becomes 00 00 75 30.
  const auto payload = std::ranges::search(movie, box).end();
  for (size_t byte = 0; byte < 4; ++byte) payload[offset + byte] = value >> (24 - 8 * byte);
}

// The field of `size` bytes in the first box of a type.
uint64_t FieldOf(const std::vector<uint8_t>& movie, std::string_view box, size_t offset,
                 size_t size) {
  // Takes offsets as SetField does and builds the value from the high byte down: 00 00 75 30 gives
  // 30000. At most 8 bytes fit.
  const auto payload = std::ranges::search(movie, box).end();
  uint64_t value = 0;
  for (size_t byte = 0; byte < size; ++byte) value = value << 8 | payload[offset + byte];
  return value;
}

TEST_F(Importer, FindsTheFrameForATimeAtEveryRateACameraRecords) {
  const std::pair<int, int> rates[] = {{24000, 1001}, {24000, 1000},  {25000, 1000}, {30000, 1000},
                                       {50000, 1000}, {120000, 1001}, {60000, 1001}, {30, 1}};
  const ScratchFolder folder;
  for (const auto& [timeScale, sampleDelta] : rates) {
    SCOPED_TRACE(testing::Message() << timeScale << "/" << sampleDelta);
    std::vector<uint8_t> movie = ReadFixture("compact.mp4");
    // In version 0 of 'mdhd' the time scale follows the flags and two 32-bit dates, at 12. In
    // 'stts' the first sample delta follows the flags, the entry count and the sample count, also
    // at 12.
    SetField(movie, "mdhd", 12, timeScale);
    SetField(movie, "stts", 12, sampleDelta);
    const auto clip = ImportUncalibrated(m_plugin, "compact.mp4", folder.Write(u"a.mp4", movie));
    // The pair 30/1 is the one that must not be offered as video; there is then no frame to look
    // at.
    ASSERT_EQ(clip->Information().hasVideo, sampleDelta != 1);
    if (sampleDelta == 1) continue;

    const clip_maker::Rig rig(RecipeOf("compact.mp4"));
    EXPECT_EQ(View(*clip, {.index = 5}).FrameNumber(rig), 5);
    // One tick before frame 5 begins, frame 4 is still showing. An importer that rounded to the
    // nearest frame would answer 5.
    EXPECT_EQ(View(*clip, {.index = 5, .ticksLate = -1}).FrameNumber(rig), 4);
  }
}

// From 2040 on, seconds since 1904 take more than 32 bits, and only headers of version 1 hold them.
TEST_F(Importer, ServesAMovieDated2050AsItsTwinOfVersion0) {
  const std::vector<uint8_t> movie = ReadFixture("dated_2050.mp4");
  // Makes sure first that the fixture has what this test is about. In version 1 both dates are 64
  // bits wide, at 4 and 12.
  for (const std::string_view box : {"mvhd", "tkhd", "mdhd"}) {
    EXPECT_EQ(FieldOf(movie, box, 0, 1), 1u) << box;
    EXPECT_GT(FieldOf(movie, box, 4, 8), UINT32_MAX) << box << " is created";
    EXPECT_GT(FieldOf(movie, box, 12, 8), UINT32_MAX) << box << " is modified";
  }
  const auto dated = ImportUncalibrated(m_plugin, "h264_twos.mp4", FixturePath("dated_2050.mp4"));
  const auto twin = Import("h264_twos.mp4");
  const FileInformation is = dated->Information(), was = twin->Information();
  // The literal 1 demands sound from the dated movie, so the two cannot agree merely by both
  // having none.
  EXPECT_EQ((std::array<int64_t, 3>{is.duration, is.hasAudio, is.audioSamples}),
            (std::array<int64_t, 3>{was.duration, 1, was.audioSamples}));
  ASSERT_EQ(dated->FrameCount(), twin->FrameCount());
  const clip_maker::Rig rig(RecipeOf("h264_twos.mp4"));
  // The first, a middle and the last frame; the last shows that the whole length can be reached.
  for (const int index : {0, 13, twin->FrameCount() - 1}) {
    const View frame(*dated, {.index = index});
    EXPECT_EQ(frame.FrameNumber(rig), index);
    EXPECT_EQ(frame, View(*twin, {.index = index})) << index;
  }
  const auto samples = static_cast<uint32_t>(was.audioSamples);
  EXPECT_EQ(dated->ReadAudio(0, samples), twin->ReadAudio(0, samples));
}

TEST_F(Importer, RefusesWhatIsNoClipAgainAndAgain) {
  const ScratchFolder folder;
  std::vector<uint8_t> movie = ReadFixture("compact.mp4");
  // Sets the upper half of a version-1 duration.
  const auto lasting = [](std::string_view box, size_t offset) {
    // Gives a duration of at least 2^32 units. In 'mvhd' and 'mdhd' it follows the time scale, at
    // 24; in 'tkhd' a track id and a reserved word come before it, at 28.
    std::vector<uint8_t> dated = ReadFixture("dated_2050.mp4");
    SetField(dated, box, offset, 1);
    return dated;
  };
  // Three of these hold the intact bytes of compact.mp4 under another extension, so there the name
  // is what leads to the refusal. The last three are sound but for the length of one duration.
  const std::u16string paths[] = {
      folder.PathOf(u"missing.mp4"),
      folder.Write(u"empty.mp4", ""),
      folder.Write(u"foreign.jpg", "This is no picture."),
      folder.Write(u"cut.mp4", std::span(movie).first(600)),
      folder.Write(u"movie.mov", movie),
      folder.Write(u"movie.pzm", movie),
      folder.Write(u"movie.jpg", movie),
      FixturePath("unpaired.mp4"),
      folder.Write(u"long movie.mp4", lasting("mvhd", 24)),
      folder.Write(u"long track.mp4", lasting("tkhd", 28)),
      folder.Write(u"long media.mp4", lasting("mdhd", 24)),
  };
  for (const std::u16string& path : paths) {
    SCOPED_TRACE(&path - paths);
    Clip clip(m_plugin, path, Clip::Unopened());
    EXPECT_EQ(AnswerTo([&] { clip.Open(); }), kImporterCannotOpen);
    // A second try must fail like the first and may not find anything left over from it.
    EXPECT_EQ(AnswerTo([&] { clip.Open(); }), kImporterCannotOpen);
    EXPECT_EQ(clip.FileHandle(), kInvalidFileHandle);
    EXPECT_EQ(AnswerTo([&] { clip.FetchSettings(); }), kImporterFailure);
    // Settings could not be fetched, so empty ones are supplied; the later calls must still fail
    // on their own.
    clip.SetSettings({});
    EXPECT_EQ(AnswerTo([&] { clip.FetchInformation(); }), kImporterFailure);
    EXPECT_EQ(AnswerTo([&] { clip.Render(); }), kImporterFailure);
    EXPECT_EQ(AnswerTo([&] { clip.ReadAudio(0, 1); }), kImporterFailure);
  }
}

TEST_F(Importer, TakesAClipThatWasStillBeingCopiedOnceItIsWhole) {
  const ScratchFolder folder;
  // The name also has a space, letters outside ASCII and a capital in its extension, none of which
  // may prevent the opening.
  Clip clip(m_plugin, folder.Write(u"take 1 撮影.Mp4", ""), Clip::Unopened());
  EXPECT_EQ(AnswerTo([&] { clip.Open(); }), kImporterCannotOpen);
  clip.Close();
  folder.Write(u"take 1 撮影.Mp4", ReadFixture("single.mp4"));
  // The same clip object is used again, so the earlier failure must not have been remembered for
  // this path.
  clip.Open();
  clip.FetchSettings();
  clip.FetchInformation();
  EXPECT_EQ(clip.FrameCount(), 6);
}

TEST_F(Importer, AcquiresItsSuitesOnceAndDoesWithoutThoseItCan) {
  // The first three suites can be missing without harm. Without the frame or the frame creator
  // suite the clip still has its information, but rendering answers 99. Without the time suite the
  // clip has no video.
  const struct {
    const char* withheld;
    bool hasVideo;
    int32_t frameAnswer;
  } cases[] = {{FrameCacheSuite::kName, true, 0},    {MemoryManagerSuite::kName, true, 0},
               {StringSuite::kName, true, 0},        {FrameSuite::kName, true, 99},
               {FrameCreatorSuite::kName, true, 99}, {TimeSuite::kName, false, 0}};
  for (const auto& [withheld, hasVideo, frameAnswer] : cases) {
    SCOPED_TRACE(withheld);
    editor::CurrentBehaviour().withheldSuite = withheld;
    const auto clip = Import("compact.mp4");
    clip->FetchInformation();
    // Six suites are in the table and one is withheld, which leaves five. Fetching the information
    // again must not raise that count.
    EXPECT_EQ(editor::CurrentLedger().suites, 5);
    EXPECT_EQ(clip->Information().hasVideo, hasVideo);
    EXPECT_EQ(AnswerTo([&clip] { clip->Render(); }), frameAnswer);
  }
}

TEST_F(Importer, LetsNoExceptionOutAndSurvivesMissingRecords) {
  const auto entry =
      platform::Library::Load(ModulePath())->Find<ImporterEntryFunction>(kImporterEntryName);
  const auto clip = Import("srgb.jpg");

  // Works on copies of the host's tables, chained from the parameters through the suites to the
  // memory functions. Only a call that is given these parameters meets the lockHandle that throws;
  // the standard ones still work.
  HostMemoryFunctions memory = editor::Memory();
  memory.lockHandle = [](HostHandle) -> void* { throw std::runtime_error("the host gave up"); };
  HostSuiteTable table = *editor::Standard().suites;
  table.memory = &memory;
  StandardParameters throwing = editor::Standard();
  throwing.suites = &table;
  PixelFormatRecord record = {.privateData = clip->PrivateData(), .pixelFormat = {}};
  EXPECT_EQ(entry(kPixelFormat, &throwing, AsParameter(0), &record), kImporterFailure);
  // The clip offers one pixel format, so index 1 is already past the end and gets the same 301 as
  // the list of formats.
  EXPECT_EQ(entry(kPixelFormat, &editor::Standard(), AsParameter(1), &record), 301);

  // One zeroed buffer stands in for the record of each selector below, so it has to be as large as
  // the largest of them.
  std::vector<uint8_t> zeros(sizeof(FileInformation));
  for (const auto selector : {kAudio, kPixelFormat, kFileInformation, kSettingsRecord, kFrameSize,
                              kSourceVideo, kSourceSettings, kColorProfile}) {
    // Each selector is called without any records, then with valid host parameters and a zeroed
    // record that names no clip. Both must give the ordinary failure.
    EXPECT_EQ(entry(selector, nullptr, nullptr, nullptr), kImporterFailure);
    EXPECT_EQ(entry(selector, &editor::Standard(), nullptr, zeros.data()), kImporterFailure);
  }
}

}  // namespace
}  // namespace vyr::test
