// The parser over the real image library, and so also that library's metadata queries.

#include "clipinfo/jqv_parser.h"

#include <gmock/gmock.h>

#include "platform/text.h"
#include "tests/clipinfo/clip_test.h"
#include "tests/support/paths.h"

namespace vyr::test {
namespace {

using clip_maker::Bytes;
using clip_maker::ByteWriter;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Optional;

class Parser : public ClipTest {
 protected:
  // Every call writes the same file name, so a parser from an earlier call should be gone before
  // the next one. The result is null when the bytes do not begin like a JPEG.
  std::unique_ptr<HulJQVParser_Impl> Parse(const Bytes& jpeg) {
    return CreateJQVParser(m_folder.Write(u"still.jpg", jpeg));
  }
};

TEST_F(Parser, AnswersAlikeForStillsAndBothKindsOfMovie) {
  // A JPEG, an MP4 and a RAW movie get the same tags, so the same paths must lead to the same
  // answers whatever the container.
  ClipDraft drafts[] = {ClipDraft("--format srgb"), ClipDraft(), ClipDraft()};
  drafts[2].SetRaw();
  for (ClipDraft& draft : drafts) {
    SCOPED_TRACE(testing::PrintToString(draft.name));
    // Elements that are not listed are 0, which is why index 1 reads as 0 below. The values have
    // unequal bytes, so a swapped order would show: 0x0102 would come back as 0x0201.
    draft.tags.makerNote.Shorts(0x00AB, ShortTag(3, {{0, 1}, {2, 0x0102}}))
        .Longs(0x00AC, LongTag(2, {{1, 0x01020304}}))
        .Undefined(0x00AD, Bytes{7, 8});
    const auto parser = CreateJQVParser(Save(draft));
    ASSERT_TRUE(parser);

    EXPECT_EQ(parser->GetWString(u"$(IFD)/{ushort=0x010F}"), u"Orvel");
    EXPECT_EQ(parser->GetUInt16(u"$(EXIF)/{ushort=0xA001}"), 1);
    // The slash in front is optional; the other paths do without it.
    EXPECT_EQ(parser->GetUInt16(u"/$(MAKERNOTE)/{ushort=0x00AB}[2]"), 0x0102);
    EXPECT_EQ(parser->GetUInt32(u"$(MAKERNOTE)/{ushort=0x00AC}[1]"), 0x01020304);
    EXPECT_THAT(parser->GetUInt16Array(u"$(MAKERNOTE)/{ushort=0x00AB}"),
                Optional(ElementsAre(1, 0, 0x0102)));
    EXPECT_THAT(parser->GetUInt32Array(u"$(MAKERNOTE)/{ushort=0x00AC}"),
                Optional(ElementsAre(0, 0x01020304)));
    EXPECT_THAT(parser->GetBytes(u"$(MAKERNOTE)/{ushort=0x00AD}"), Optional(ElementsAre(7, 8)));
    EXPECT_TRUE(parser->HasMakerNote());

    // The size is little-endian in the last four bytes: 0x80, 0x02 is 0x0280 or 640, and 0x68,
    // 0x01 is 0x0168 or 360.
    EXPECT_THAT(parser->GetRawBlock(0x80000005),
                Optional(ElementsAre(1, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x02, 0x68, 0x01)))
        << "640x360, not the thumbnail's size";
    EXPECT_THAT(parser->GetRawBlock(0x80000013),
                Optional(ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 1, 0)));
    EXPECT_FALSE(parser->GetRawBlock(0x80000006));
  }
}

TEST_F(Parser, OtherPathsAndTypesGiveNothing) {
  const auto parser = CreateJQVParser(FixturePath("srgb.jpg"));
  // Proves first that the element exists, so the failures below come from what each path changes.
  ASSERT_TRUE(parser->GetUInt16(u"$(MAKERNOTE)/{ushort=0x0001}[75]"));
  // Numbers that are too large must be refused and not wrapped: cut to 16 bits, 0x10001 would be
  // tag 0x0001, and cut to 32 bits, 4294967296 would be index 0. A tag of many elements also gives
  // no single value without an index.
  for (const char16_t* path :
       {u"$(MAKERNOTE)/{ushort=0x0001}[76]", u"$(MAKERNOTE)/{ushort=0x0001}",
        u"$(MAKERNOTE)/{ushort=0x0010}", u"$(EXIF)/{ushort=0x0001}[75]",
        u"$(MAKERNOTE)/{ushort=0x10001}[75]", u"$(MAKERNOTE)/{ushort=0x0001}[4294967296]",
        u"$(MAKERNOTE)/{ushort=0x0001}[-1]", u"$(MAKERNOTE)/{ushort=0x0001}[75]x",
        u"$(MAKERNOTE)/{ushort=0x0001}[", u"$(IFD)/{ushort=0x010F}[0]", u"$(GPS)/{ushort=0x0001}",
        u""}) {
    EXPECT_FALSE(parser->GetUInt16(path)) << testing::PrintToString(path);
  }
}

TEST_F(Parser, TextsThatDoNotFitAreCutAndReported) {
  ClipDraft draft("--format srgb");
  draft.tags.ifd0.Text(1, "abcd").Text(2, std::string(127, 'x')).Text(3, std::string(128, 'x'));
  draft.tags.ifd0.Text(4, platform::ToUtf8(u"\u9B5A\u773C lens"));
  const auto parser = CreateJQVParser(Save(draft));

  char narrow[256] = {};
  // 127 characters are accepted and 128 are not, though the buffer holds 256, so the narrow form
  // has a limit of its own besides the buffer's size.
  EXPECT_TRUE(parser->GetStringA(u"$(IFD)/{ushort=0x0002}", narrow));
  EXPECT_FALSE(parser->GetStringA(u"$(IFD)/{ushort=0x0001}", std::span(narrow, 4)));
  EXPECT_FALSE(parser->GetStringA(u"$(IFD)/{ushort=0x0003}", narrow));
  // "abcd" was cut to three characters and a terminator to fit four bytes. That text is still
  // there after the refused 128-character one, so that call left the buffer alone.
  EXPECT_STREQ(narrow, "abc");
  EXPECT_TRUE(parser->GetStringA(u"$(IFD)/{ushort=0x0004}", narrow))
      << "whatever the code page holds";
  // Only the ASCII end is compared, since the two characters before it may not exist in the
  // machine's code page.
  EXPECT_TRUE(std::string_view(narrow).ends_with(" lens"));

  char16_t wide[129] = {};
  // The wide form has room for 128 characters plus the terminator in 129 elements; with one
  // element fewer it reports the cut.
  EXPECT_TRUE(parser->GetStringW(u"$(IFD)/{ushort=0x0003}", wide));
  EXPECT_FALSE(parser->GetStringW(u"$(IFD)/{ushort=0x0003}", std::span(wide, 128)));
}

TEST_F(Parser, ListsTheChildrenOfGroupsInTheirPlace) {
  const auto parser = CreateJQVParser(FixturePath("h264_aac.mp4"));
  std::vector<JQVMetadataItem> items;
  ASSERT_TRUE(parser->GetItems(items));
  EXPECT_THAT(items.front(), FieldsAre(jqv::ItemKind::kMake, u"Make", u"Orvel", u""));
  // 30000 / 1001 rounded to two decimals.
  EXPECT_THAT(items.back(), FieldsAre(jqv::ItemKind::kFrameRate, u"Frame rate", u"29.97", u"fps"));
  EXPECT_FALSE(parser->GetItem(items.size()));
}

TEST_F(Parser, FindsTheExifSegmentAmongOthers) {
  // Little-endian, with one signed element.
  const Bytes tiff = {'I', 'I', 42, 0, 8, 0,    0,    0, 1, 0, 0x34, 0x12, 8,
                      0,   1,   0,  0, 0, 0xFE, 0xFF, 0, 0, 0, 0,    0,    0};
  // A JPEG segment's length counts its own two bytes but not the marker.
  const auto segment = [](int marker, const ByteWriter& body) {
    return ByteWriter().U16(marker).U16(body.Size() + 2).Add(body);
  };
  const Bytes plain = ReadFixture("plain.jpg");
  ByteWriter jpeg;
  // The first segment has the same marker as Exif but another signature. The four bytes after it
  // are two fill bytes and the marker FF 01, which has no length, so a reader that expected one
  // would lose its place.
  jpeg.U16(0xFFD8).Add(segment(0xFFE1, ByteWriter().Text("http://ns"))).U32(0xFFFFFF01);
  // The signature is padded with zeros to six bytes. The start marker of the plain JPEG is dropped
  // because the new file already has one.
  jpeg.Add(segment(0xFFE1, ByteWriter().Text("Exif", 6).Add(tiff)))
      .Add(std::span(plain).subspan(2));

  const auto parser = Parse(jpeg.Take());
  // The stored signed value is -2, and its 16 bits are handed back unchanged as 0xFFFE.
  EXPECT_EQ(parser->GetUInt16(u"$(IFD)/{ushort=0x1234}"), 0xFFFE);
  EXPECT_TRUE(parser->GetRawBlock(jqv::PictureSizeBlock::kId));
  EXPECT_FALSE(parser->HasMakerNote());
}

TEST_F(Parser, AJpegWithoutHeadersHasNoItems) {
  std::vector<JQVMetadataItem> items;
  // Start and end markers alone are enough for a parser but give it nothing to list. With another
  // first marker there is no parser at all.
  EXPECT_FALSE(Parse({0xFF, 0xD8, 0xFF, 0xD9})->GetItems(items));
  EXPECT_FALSE(Parse({0xFF, 0xD9, 0xFF, 0xD9}));
}

}  // namespace
}  // namespace vyr::test
