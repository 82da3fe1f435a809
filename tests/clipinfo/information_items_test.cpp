/*
 * Checks the lists of display texts and numeric properties that a clip offers, down to their
 * order. Most tests change a draft, open it through the InformationManager and compare a whole
 * list or search it for one item; the helpers walk the lists by index and compare their length
 * with the reported count. The trace is checked for missing items and odd rates. The last tests do
 * without files and try durations, timecodes and colour codes on values set by hand.
 */
#include <gmock/gmock.h>

#include "clipinfo/display_items.h"
#include "clipinfo/properties.h"
#include "clipinfo/timecode.h"
#include "platform/text.h"
#include "tests/clipinfo/clip_test.h"
#include "tests/support/paths.h"
#include "tests/support/trace.h"
#include "tools/clip_maker/file/tracks.h"

namespace vyr::test {
namespace {

using clip_maker::ByteWriter;
using testing::Contains;
using testing::ElementsAreArray;
using testing::Pair;

// The lists with their ids as plain numbers, which is how a user of the module knows them.
using Texts = std::vector<std::pair<uint32_t, std::string>>;
using Numbers = std::vector<std::pair<uint32_t, uint64_t>>;

Texts TextsOf(const DisplayItemList& items) {
  Texts texts;
  for (const auto& [id, text] : items) {
    texts.emplace_back(static_cast<uint32_t>(id), platform::ToUtf8(text));
  }
  return texts;
}

// Asks by index until nothing comes back, which checks the end of the list against the reported
// count each time it is used.
Texts TextsOf(const InformationManager& manager) {
  DisplayItemList items;
  while (const auto item = manager.GetDisplayItem(items.size())) items.push_back(*item);
  EXPECT_EQ(items.size(), manager.GetDisplayItemCount());
  return TextsOf(items);
}

Numbers NumbersOf(const InformationManager& manager) {
  Numbers numbers;
  while (const auto property = manager.GetProperty(numbers.size())) {
    numbers.emplace_back(static_cast<uint32_t>(property->id), property->value);
  }
  EXPECT_EQ(numbers.size(), manager.GetPropertyCount());
  return numbers;
}

// What every clip of the clip maker starts with.
Texts CommonTexts(const char* name, const char* markedLens, const char* lens, const Texts& rest) {
  // This is the order in which the manager returns the items, which is not the order of their ids.
  // Items 7 and 11 both name the lens, but only 7 can carry a mark.
  Texts texts = {{1, name},
                 {3, "Orvel"},
                 {4, "Vyr One"},
                 {5, "vyr-clip-maker"},
                 {10, "012345678901"},
                 {7, markedLens},
                 {11, lens},
                 {6, "2024:06:21 17:30:00"},
                 {8, "640 x 360"}};
  texts.insert(texts.end(), rest.begin(), rest.end());
  return texts;
}

using Lists = ClipTest;

TEST_F(Lists, OfAStillWithoutCalibration) {
  const auto manager = Open(FixturePath("compact.jpg"));
  // The star belongs to item 7 alone; item 11 keeps the plain name of the lens.
  EXPECT_EQ(TextsOf(*manager), CommonTexts("compact.jpg", "Vyr Duo Compact *", "Vyr Duo Compact",
                                           {{20, "0000424242"}}));
  EXPECT_EQ(NumbersOf(*manager),
            (Numbers{{0x80000002, ReadFixture("compact.jpg").size()}, {0x80000009, 2001}}));
}

TEST_F(Lists, OfARawMovie) {
  ClipDraft draft;
  draft.SetRaw();
  // Four tracks of one channel each are reported together as 4 channels in property 0x83000002.
  draft.movie.tracks.insert(draft.movie.tracks.end(), 4, PcmTrack("in24", 1, 24));
  clip_maker::Track timecode = clip_maker::TimecodeTrack(1);
  // Two timecode samples give the start and the end. At 30 frames a second, 108000 is exactly one
  // hour, and 108031 is one second and one frame later.
  timecode.sampleSizes = {4, 4};
  timecode.samples = ByteWriter().U32(108000).U32(108031).Take();
  draft.movie.tracks.push_back(timecode);
  const auto manager = Open(draft);

  EXPECT_EQ(TextsOf(*manager), CommonTexts("draft.pzm", "Vyr Duo Wide", "Vyr Duo Wide",
                                           {{0x1000004, "29.97"},
                                            {20, "0000424242"},
                                            {0x1000003, "00:00:00:02"},
                                            {0x2000001, "01:00:00:00"},
                                            {0x2000002, "01:00:01:01"},
                                            {0x2000003, "NDF"},
                                            {0x3000001, "LPCM"},
                                            {0x1000007, "30"}}));
  EXPECT_EQ(NumbersOf(*manager), (Numbers{{0x80000002, draft.Write().size()},
                                          {0x80000009, 3001},
                                          {0x81000001, BoxCode("PZAW")},
                                          {0x81000002, 0},
                                          {0x81000005, 3001},
                                          {0x81000006, 0},
                                          {0x83000002, 4},
                                          {0x83000003, 48000},
                                          {0x83000004, 24}}));

  // Only the camera changes here, not the compressor name, so the camera decides between 3001 and
  // 3002.
  draft.SetCamera(kStudioRawCamera);
  EXPECT_THAT(NumbersOf(*Open(draft)), Contains(Pair(0x81000005, 3002)));
}

TEST_F(Lists, OfAMovieOfTheSecondFamily) {
  ClipDraft draft;
  draft.SetGhvc();
  // With a sample duration of 1001 this makes about 23.976 frames a second, shown as 23.98.
  draft.movie.tracks[0].timeScale = 24000;
  draft.movie.tracks.push_back(PcmTrack("sowt", 2, 16));
  // Element 38 holds its own index, so the 38 in property 0x81000011 shows where that value was
  // read.
  draft.recording =
      LongTag(42, {{1, 2}, {2, 0x09000080}, {3, 0x0A000040}, {19, 1}, {20, 1}, {38, 38}});
  // The identifier is 2 + 30 bytes and comes out as 64 hexadecimal digits. "A_0001C002" is split,
  // with "A_" as item 13 and "C002" as item 17. The number written as 0x12F4 is read with its
  // bytes the other way round, as 0xF412.
  draft.options.Box("QXID", ByteWriter().U16(0x01AB).Zeros(30))
      .Box("QXCM", ByteWriter()
                       .Text("Terrace", 16)
                       .Text("Take 1", 8)
                       .Text("A_0001C002", 16)
                       .U16(0x12F4)
                       .U8(9))
      .Box("QXFB", ByteWriter().Zeros(36).Text("third", 16))
      .Box("QXLG", ByteWriter().U32(1).U32(3))
      .Box("QXLC", ByteWriter().U32(1).U32(1));
  draft.tags.makerNote.Shorts(0x0001, ShortTag(58, {{3, 0x82}, {13, -2}, {57, 3}}))
      .Shorts(0x0004, ShortTag(8, {{7, -7}}))
      .Shorts(0x00A0, ShortTag(19, {{2, -4}, {10, 33}}))
      .Shorts(0x4008, ShortTag(3, {{0, 65}}))
      .Text(0x4010, "Evening")
      .Longs(0x4018, LongTag(16, {{6, 6}, {7, -7}, {15, 15}}))
      .Longs(0x4025, LongTag(2, {{1, 5}}));
  const auto manager = Open(draft);

  EXPECT_EQ(TextsOf(*manager), CommonTexts("draft.mp4", "Vyr Duo Wide", "Vyr Duo Wide",
                                           {{0x1000004, "23.98"},
                                            {20, "0000424242"},
                                            {0x1000003, "00:00:00:02"},
                                            {0x3000001, "Unknown"},
                                            {0x1000007, "-"},
                                            {0x1000009, "Evening"},
                                            {12, "01AB" + std::string(60, '0')},
                                            {13, "A_"},
                                            {15, "Terrace"},
                                            {16, "Take 1"},
                                            {17, "C002"}}));
  // Negative tag values mostly keep the width of their tag: -4 becomes 0xFFFC, and -7 becomes
  // 0xFFF9 from a short but 0xFFFFFFF9 from a long. The -2 of tag 0x0001 is instead extended to 64
  // bits.
  const Numbers numbers = {{0x80000002, draft.Write().size()},
                           {0x80000009, 1001},
                           {0x81000001, BoxCode("avc1")},
                           {0x81000002, 3},
                           {0x81000005, 1003},
                           {0x81000006, 1},
                           {0x83000002, 2},
                           {0x83000003, 48000},
                           {0x83000004, 16},
                           {0x81000008, 65},
                           {0x8100000A, 0xFFFC},
                           {0x8100000B, uint64_t(-2)},
                           {0x81000010, 1},
                           {0x81000011, 38},
                           {0x81000012, 0},
                           {0x81000018, 0},
                           {0x81000019, 1},
                           {0x8100001A, 1},
                           {0x8100001B, 0},
                           {0x8000000E, 0xF412},
                           {0x80000012, 3},
                           {0x80000013, 9},
                           {0x81000013, 0xFFF9},
                           {0x81000014, 1},
                           {0x81000015, 6},
                           {0x81000016, 15},
                           {0x81000017, 0xFFFFFFF9},
                           {0x8100001C, 0},
                           {0x8100001E, 0},
                           {0x8100001D, 3}};
  // The order counts as well as the contents, so a new property must be entered here at its exact
  // place.
  EXPECT_THAT(NumbersOf(*manager), ElementsAreArray(numbers));

  // Tags and option boxes stay as they were; only the brands change, and the list now ends at
  // 0x8100001B.
  draft.movie.majorBrand = "mp42";
  draft.movie.compatibleBrands = "QAEP";
  EXPECT_EQ(NumbersOf(*Open(draft)).back().first, 0x8100001B) << "the rest is the second family's";
}

TEST_F(Lists, TagsStandInForItemsThatTheLibraryLacks) {
  ClipDraft draft("--format srgb");
  // Emptying this directory takes away the entries from which the library would supply item 5, so
  // the text has to come from maker note tag 0x0007.
  draft.tags.ifd0 = {};
  // For a still, the rate is taken from elements 17 and 18: 60000 / 1001 gives 59.94.
  draft.tags.makerNote.Text(0x0007, "Firmware 1.2")
      .Longs(0x0034, LongTag(19, {{17, 60000}, {18, 1001}}));
  EXPECT_THAT(TextsOf(*Open(draft)),
              testing::IsSupersetOf(Texts{{5, "Firmware 1.2"}, {0x1000004, "59.94"}}));

  // At 30000 / 1000 the still gets no rate item at all, not even one that reads 30.
  draft.tags.makerNote.Longs(0x0034, LongTag(19, {{17, 30000}, {18, 1000}}));
  EXPECT_THAT(TextsOf(*Open(draft)), Contains(testing::Key(0x1000004)).Times(0));
}

TEST_F(Lists, TheTraceNamesMissingItemsAndOddRates) {
  ClipDraft draft;
  // Without this directory the camera's name, item 4, is missing, which the second line of the
  // trace reports.
  draft.tags.ifd0 = {};
  draft.tags.makerNote.Shorts(0x0001, ShortTag(76, {{75, 0x1A}}));
  draft.recording = LongTag(42, {{19, 119880}, {20, 1001}});
  // The recorded scale of 1001 counts as 1000, as the last line of the trace shows. 119880 / 1000
  // is 119.88, which is cut to 119 and reported, while the usual 30000 gives an even 30. The clip
  // is opened and listed inside the traced call, so lines from both steps are caught.
  EXPECT_EQ(TraceOf([&] { EXPECT_THAT(TextsOf(*Open(draft)), Contains(Pair(0x1000007, "119"))); }),
            "vrClearSetting = 0x1A\n"
            "Unknown eDisplayInformationID=4 \n"
            "Warning : captureRate=119880, captureScale=1000 \n");
}

TEST_F(Lists, TextsSurviveTheSystemCodePage) {
  // The section sign lies outside ASCII and takes two bytes in UTF-8, so a detour through a system
  // code page could change it.
  const std::string serial = platform::ToUtf8(u"\u00A7 12");
  ClipDraft draft("--format srgb");
  draft.tags.exif.Text(0xA435, serial);
  EXPECT_THAT(TextsOf(*Open(draft)), Contains(Pair(20, serial)));
}

// A full stop before the frames marks drop-frame counting. Frame 1800 at 29.97 is the first of
// minute one, where numbers 0 and 1 are skipped, hence 00:01:00.02; ten minutes hold 10 * 1800 - 9
// * 2 = 17982 frames. Hours do not wrap: 2'250'001 frames at 25 a second make 25 hours and one
// frame. Rates that are not supported, and a rate of 0 / 0, still give the item, with an empty
// text.
TEST(MovieItems, DurationWithoutATimecodeTrack) {
  const struct {
    uint32_t timeScale, sampleDelta, frames;
    const char* text;
  } cases[] = {
      {30000, 1001, 1800, "00:01:00.02"},
      {30000, 1001, 17982, "00:10:00.00"},
      {24000, 1001, 86400, "01:00:00:00"},
      {25000, 1000, 2'250'001, "25:00:00:01"},
      {90000, 3000, 10, ""},
      {50000, 1001, 10, ""},
      {0, 0, 0, ""},
  };
  for (const auto& row : cases) {
    ClipContents clip;
    clip.video.timeScale = row.timeScale;
    clip.video.sampleDelta = row.sampleDelta;
    clip.video.sampleCount = row.frames;
    DisplayItemList items;
    // Works on the contents alone, so no clip has to be written or opened.
    AddMovieDisplayItems(clip, items);
    EXPECT_EQ(TextsOf(items), (Texts{{0x1000003, row.text}}));
  }
}

// Held against a clock that counts frame by frame and skips numbers as it goes.
TEST(Timecode, DropFrameSkipsTheFirstNumbersOfNineMinutesInTen) {
  for (const auto& [rate, skipped] :
       {std::pair(30u, 2u), {60u, 4u}, {120u, 8u}, {180u, 12u}, {240u, 16u}}) {
    uint32_t frameNumber = 0;
    // Twelve minutes take in minute ten, which skips nothing, and the return to skipping in minute
    // eleven.
    for (uint32_t second = 0; second < 12 * 60; ++second) {
      const bool skips = second % 60 == 0 && second % 600 != 0;
      // Skipped numbers move the start of the second but use up no frame, so frameNumber counts
      // only frames that exist.
      for (uint32_t frame = skips ? skipped : 0; frame < rate; ++frame, ++frameNumber) {
        const Timecode time = FramesToTimecode(frameNumber, rate, kTimecodeDropFrame).value();
        ASSERT_TRUE(time.minutes * 60u + time.seconds == second && time.frames == frame)
            << frameNumber << " at " << rate;
      }
    }
  }
  const uint32_t flags = kTimecodeDropFrame | kTimecodeWrapsAt24Hours;
  // An hour at 30 drops 2 numbers in 54 of its 60 minutes, so it holds 108000 - 108 = 107892
  // frames. 265 hours are eleven days and one hour, and wrapping leaves the one hour.
  EXPECT_EQ(FormatTimecodeText(FramesToTimecode(265 * 107892, 30, flags).value()), "01:00:00.00");
}

TEST(VideoColor, TheMakersCodesWinOverTheCodecs) {
  using Video = BasicVideoInfo;
  using P = ColorPrimariesClass;
  using T = TransferClass;
  // Each step adds to those before it.
  const struct {
    // The rows are cumulative, so moving or removing one changes what the later rows must expect.
    void (*step)(Video&);
    P primaries;
    // The value of the gamut property, which can say more than the class: colour space code 0x8003
    // alone gives 1002 while the class is still kNone.
    uint64_t gamutCode;
    T transfer;
    // The value of the transfer property, finer than the class: gammaCode 45 gives 18, and 1009
    // once gammaSubCode is 3, both within kQlog2. With gammaCode 99 the result goes back to what
    // colorInfoGamma 2 gave before, 1002.
    uint64_t transferCode;
  } steps[] = {
      {[](Video&) {}, P::kNone, 0, T::kNone, 0},
      {[](Video& v) { v.hasColorSpaceCode = true, v.colorSpaceCode = 0x8003; }, P::kNone, 1002,
       T::kNone, 0},
      {[](Video& v) {
         // The codec's description replaces the 1002 of the step before. Its codes 9 and 16 are
         // passed on unchanged as property values.
         v.hasColorDescription = true, v.colorPrimaries = 9, v.transferCharacteristics = 16;
       },
       P::kBt2020, 9, T::kPq, 16},
      {[](Video& v) { v.hasLogColor = true, v.logColorOn = v.logColorSpace = 1; }, P::kBt2020, 9,
       T::kPq, 16},
      {[](Video& v) { v.hasLogGamma = true, v.logGammaOn = 1, v.logGammaType = 4; }, P::kWideGamut,
       1001, T::kPq, 1012},
      {[](Video& v) { v.logGammaType = 0; }, P::kWideGamut, 1001, T::kQlog1, 1001},
      {[](Video& v) { v.hasColorInfo = true, v.colorInfoGamut = 0, v.colorInfoGamma = 2; },
       P::kBt709, 1, T::kQlog2, 1002},
      {[](Video& v) { v.hasGammaCode = true, v.gammaCode = 36, v.colorSpaceCode = 2; }, P::kBt2020,
       9, T::kQlog3, 1003},
      {[](Video& v) { v.gammaCode = 45; }, P::kBt2020, 9, T::kQlog2, 18},
      {[](Video& v) { v.gammaSubCode = 3; }, P::kBt2020, 9, T::kQlog2, 1009},
      {[](Video& v) { v.gammaCode = 99; }, P::kBt2020, 9, T::kQlog2, 1002},
  };
  ClipContents clip;
  for (const auto& row : steps) {
    // Names the failing step by its index, which works only because row is a reference into the
    // array.
    SCOPED_TRACE(&row - steps);
    row.step(clip.video);
    EXPECT_EQ(clip.video.GetColorPrimariesClass(), row.primaries);
    EXPECT_EQ(clip.video.GetTransferClass(), row.transfer);
    // A new list for each step, since a property left over from an earlier one could satisfy
    // Contains.
    PropertyList properties;
    AddMovieProperties(clip, properties);
    using enum eInformationPropertyID;
    EXPECT_THAT(properties, Contains(testing::FieldsAre(kColorGamut, row.gamutCode)));
    EXPECT_THAT(properties, Contains(testing::FieldsAre(kTransfer, row.transferCode)));
  }
}

}  // namespace
}  // namespace vyr::test
