/*
 * Checks how maker note elements turn into clip fields and values. The first tests hand a bare
 * note to ReadMakerTags by way of a thumbnail; the MakerValues tests save a whole movie and ask
 * HulQNPParserMetadataManagerImpl, whose getters are used after its Read has succeeded. Notes are
 * built with chosen elements at chosen indices, so a value taken from the wrong place shows. Much
 * of it concerns tags that are too short, of another type or not filled, which must leave a
 * default or no value.
 */
#include <gmock/gmock.h>

#include "clipinfo/maker_metadata_manager.h"
#include "clipinfo/movie_maker_tags.h"
#include "platform/text.h"
#include "tests/clipinfo/clip_test.h"
#include "tests/support/paths.h"

namespace vyr::test {
namespace {

using clip_maker::ByteWriter;
using testing::FieldsAre;
using Note = clip_maker::TiffDirectory;

// Puts the note into the fixture thumbnail with the other two directories empty, so what is not in
// the note stays at its default.
ClipContents Read(const Note& note) {
  QnpTHM tags;
  EXPECT_TRUE(tags.Open(clip_maker::WithTags(ReadFixture("thumbnail.jpg"), {{}, {}, note})));
  ClipContents clip;
  ReadMakerTags(tags, clip);
  return clip;
}

TEST(MakerTags, ElementsReachTheirFields) {
  Note note;
  // Most values are a base plus their index, such as 103 for element 3 and 238 for element 38, so
  // a wrong index can be told from the number that arrives.
  note.Shorts(0x0001, ShortTag(60, {{3, 103}, {11, 111}, {53, 153}}))
      .Longs(0x0034,
             LongTag(42, {{19, 120000}, {20, 1001}, {25, 225}, {38, 238}, {40, 0x10}, {41, 1}}))
      .Longs(0x4018, LongTag(4, {{3, 303}}))
      .Longs(0x4025, LongTag(2, {{1, 401}}))
      .Longs(0x4026, LongTag(12, {{4, 504}, {9, 509}, {10, 510}, {11, 511}}))
      .Longs(0x4032, LongTag(8, {{1, 601}, {7, 607}}))
      .Short(0x4041, 700)
      .Short(0x404B, 800);
  const ClipContents clip = Read(note);
  const BasicVideoInfo& v = clip.video;

  // Element 40 is the low half and element 41 the high half: 0x10 + (1 << 32) is 0x100000010.
  EXPECT_EQ(clip.expectedFileSize, 0x100000010);
  EXPECT_THAT(std::tie(v.mn0001_3, v.mn0001_11, v.mn0001_53), FieldsAre(103, 111, 153));
  EXPECT_THAT(std::tie(v.hasMn0001_66, v.mn0001_66), FieldsAre(true, 0)) << "past the tag's end";
  EXPECT_THAT(std::tie(v.captureRate, v.captureScale, v.mn0034_25, v.mn0034_38),
              FieldsAre(120000, 1001, 225, 238));
  EXPECT_THAT(std::tie(v.mn4018_3, v.mn4025_1, v.mn4026_4), FieldsAre(303, 401, 504));
  EXPECT_THAT(std::tie(v.colorInfoGamut, v.colorInfo10, v.colorInfoGamma),
              FieldsAre(509, 510, 511));
  EXPECT_THAT(std::tie(v.gammaCode, v.gammaSubCode, v.colorSpaceCode, v.mn404B),
              FieldsAre(601, 607, 700, 800));
}

TEST(MakerTags, WholeTagsMustBeLongEnoughAndOfTheirType) {
  Note note;
  // 38 elements end at index 37, and 11 end at index 10. The capture rate at 19 and the colour
  // values at 9 and 10 would lie inside, yet nothing is taken from a tag that is too short as a
  // whole. The third tag has enough elements but 16-bit ones.
  note.Longs(0x0034, LongTag(38, {}))
      .Longs(0x4026, LongTag(11, {}))
      .Shorts(0x4018, ShortTag(20, {}));
  const BasicVideoInfo video = Read(note).video;
  EXPECT_FALSE(video.hasCaptureRate || video.hasColorInfo || video.hasMn4018_3);
}

TEST(MakerTags, RecordingWordsAreThoseThatTheCountCovers) {
  // Element 1 holds the number of words, which start at element 2, and a word's top byte tells its
  // kind. A later word of the same kind replaces an earlier one, so 0x09000003 wins over
  // 0x09000001.
  const auto words = [](int count) {
    const auto tag = LongTag(
        20, {{1, count}, {2, 0x09000001}, {3, 0x0B000002}, {4, 0x09000003}, {5, 0x0A000004}});
    const BasicVideoInfo video = Read(Note().Longs(0x0034, tag)).video;
    return std::pair(video.recordingWord09, video.recordingWord0A);
  };
  // Three words end at element 4, which leaves out the 0x0A word at 5. A count of 15 is still
  // accepted, while 16 rejects the whole list, although the 20 elements would have room for it.
  EXPECT_THAT(words(3), FieldsAre(0x09000003, 0));
  EXPECT_THAT(words(15), FieldsAre(0x09000003, 0x0A000004));
  EXPECT_THAT(words(16), FieldsAre(0, 0));
}

TEST(MakerTags, Style) {
  constexpr int16_t kNo = 0x7FFF;
  const std::array<int16_t, 6> none = BasicVideoInfo().styleValues;
  const struct {
    const char* what;
    int selected, element18, gammaCode;
    int code;
    const char* name;
    std::array<int16_t, 6> values;
  } cases[] = {
      {"preset", 129, 0, 0, 129, "", {2, -13, 14, 42, -1, -1}},
      {"monochrome", 134, 0xFFFF, 0, 134, "", {2, -13, kNo, kNo, 94, 95}},
      {"slot with a preset", 34, 0, 0, 131, "", {2, -13, 14, 42, -1, -1}},
      {"slot with a user style", 33, 0, 0, 66, "Evening", {2, -13, 14, 42, -1, -1}},
      {"slot with neither", 35, 0, 0, -1, "", none},
      {"user style without a slot", 66, 0, 0, -1, "", none},
      {"replaced by element 18", 129, 1, 0, -1, "", none},
      {"replaced by a gamma curve", 129, 0, 24, -1, "", none},
  };
  for (const auto& row : cases) {
    Note note;
    // The six values come from element 2 here, elements 13, 14 and 42 of 0x0001, and 14 and 15 of
    // 0x0093. Monochrome uses the last two in place of the two before them, which become 0x7FFF;
    // the other styles have -1 there.
    note.Shorts(0x00A0, ShortTag(19, {{2, 2}, {10, row.selected}, {18, row.element18}}))
        .Longs(0x4032, LongTag(8, {{1, row.gammaCode}}))
        .Shorts(0x4008, ShortTag(3, {{0, 66}, {1, 131}, {2, 137}}))
        .Text(0x4010, "Evening")
        .Shorts(0x0001, ShortTag(43, {{13, -13}, {14, 14}, {42, 42}}))
        .Shorts(0x0093, ShortTag(16, {{14, 94}, {15, 95}}));
    const BasicVideoInfo video = Read(note).video;
    EXPECT_THAT(std::tie(video.styleCode, video.styleName, video.styleValues),
                FieldsAre(row.code, row.name, row.values))
        << row.what;
  }
}

class MakerValues : public ClipTest {
 protected:
  // Within this fixture the name hides the free Read above, which takes a bare note.
  HulQNPParserMetadataManagerImpl Read(const ClipDraft& draft) {
    HulQNPParserMetadataManagerImpl values(Save(draft));
    EXPECT_TRUE(values.Read());
    return values;
  }
};

TEST_F(MakerValues, CodesNeedTheirWholeLength) {
  const char* cases[][3] = {
      {"A", "", ""}, {"AB", "AB", ""}, {"AB0001C00", "AB", ""}, {"AB0001C002_", "AB", "C002"}};
  for (const auto& [stored, code, subCode] : cases) {
    ClipDraft draft;
    draft.options.Box("QXCM", ByteWriter().Zeros(24).Text(stored, 16).Zeros(3));
    const auto values = Read(draft);
    EXPECT_EQ(values.GetCodeText(), platform::ToUtf16(code));
    EXPECT_EQ(values.GetSubCodeText(), platform::ToUtf16(subCode));
  }
}

TEST_F(MakerValues, QxfbModeSaysWhichTextsAreFilled) {
  // A text made up of one repeated byte, 0x00 or 0xFF, counts as not filled. The mixed one differs
  // in its last byte alone, so the whole text has to be looked at.
  const std::string zeros(16, '\0'), ones(16, '\xFF'), mixed = zeros.substr(1) + '\xFF';
  const std::tuple<std::string, std::string, int> cases[] = {
      {ones, zeros, 0}, {mixed, ones, 1}, {mixed, mixed, 2}, {zeros, mixed, 3}};
  for (const auto& [second, third, mode] : cases) {
    ClipDraft draft;
    draft.options.Box("QXFB", ByteWriter().Zeros(20).Text(second).Text(third));
    EXPECT_EQ(Read(draft).GetQxfbMode(), mode);
  }
  // Without the box there is no mode at all, which is not the same as mode 0.
  EXPECT_FALSE(Read(ClipDraft()).GetQxfbMode());
}

TEST_F(MakerValues, AnElementOutsideTheTagsBytesIsNotRead) {
  ClipDraft draft;  // Sixteen 16-bit elements hold eight of 32 bits; twenty bytes hold ten of 16.
  // Read as 32-bit little-endian values, shorts 14 and 15 form element 7, which is 77, and shorts
  // 2 and 3 form element 1, which is 2. Index 15 is below the count of 16 but beyond the 32 bytes,
  // so the count alone is no sufficient bound.
  draft.tags.makerNote.Shorts(0x4018, ShortTag(16, {{2, 2}, {14, 77}}))
      .Undefined(0x00A0, clip_maker::Bytes(20, 1))
      .Longs(0x0004, LongTag(7, {}));
  const auto values = Read(draft);
  EXPECT_EQ(values.GetMn4018_7(), 77);
  EXPECT_FALSE(values.GetMn4018_15() || values.GetMn00A0_18() || values.GetMn00A0_19());
  EXPECT_FALSE(values.GetMn0004_7()) << "inside the bytes, but beyond the count";
  EXPECT_FALSE(values.GetMn4018_1Flag()) << "neither 0 nor 1";
}

}  // namespace
}  // namespace vyr::test
