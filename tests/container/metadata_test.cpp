/*
 * Checks which properties the maker's boxes in a movie answer, for the MP4 and the raw flavour.
 * Tests build a movie, take the metadata of its first file and run a table of queries through
 * ExpectAnswers, where an entry without a value must get no answer. A query can name a box by its
 * code as the tag and one of several values by index. Further tests cut records short, break the
 * maker's box so that user data takes over, and hand single boxes to the parser.
 */
#include "container/maker/mp4_metadata.h"
#include "tests/container/helpers.h"

namespace vyr::test {
namespace {

// Used in place of a property id: entries of an embedded TIFF block are asked for by their own tag
// number.
constexpr uint32_t kModelTag = 0x0110;

// Of uses the opened recording unchecked, so a file that doesn't open crashes the test. Null from
// Of means that it opened but has no metadata.
class Metadata : public RecordingTest {
 protected:
  // The recording is gone by the time the metadata is asked.
  std::unique_ptr<PzcMetadata> Of(const Bytes& file) { return Open({file})->GetMetadata(0); }
};

// Expected of both flavours. The second argument of Counting is the first byte's value, so the
// QXCM fields follow each other from 8: 16, 8, 16, 2 and 1 bytes. Bytes 48 and 49 form a
// big-endian number. The text that QXFB answers is not found when QXCM is named instead.
std::vector<Expected> IdentificationRecords() {
  return {
      {PZC_META_QXFB_TEXT1, ByteArray(Counting(16, 12))},
      {PZC_META_QXFB_TEXT2, ByteArray(Counting(16, 28))},
      {PZC_META_QXFB_TEXT3, ByteArray(Counting(16, 44)), BoxCode("QXFB")},
      {PZC_META_QXFB_TEXT3, {}, BoxCode("QXCM")},
      {PZC_META_QXCM_TEXT1, TextArray(Counting(16, 8))},
      {PZC_META_QXCM_TEXT8, TextArray(Counting(8, 24))},
      {PZC_META_QXCM_TEXT2, TextArray(Counting(16, 32))},
      {PZC_META_QXCM_VALUE16, U16(48 << 8 | 49)},
      {PZC_META_QXCM_VALUE8, U8(50)},
      {PZC_META_QXID, ByteArray(Counting(32, 8))},
  };
}

TEST_F(Metadata, AnswersTheRecordsAndThumbnailTagsOfAnMp4Movie) {
  const auto metadata = Of(SampleMp4Movie());
  ASSERT_TRUE(metadata);
  ExpectAnswers(*metadata, IdentificationRecords());
  // The thumbnail is a JPEG with a TIFF block in its Exif data, and the model comes from there.
  // The query for 0x0034 asks for the element at index 2. The THMB fields belong to raw movies and
  // stay without an answer.
  ExpectAnswers(*metadata, {
                               {PZC_META_QXLG_VALUE1, U32(3)},  // of the later record
                               {PZC_META_QXLG_VALUE2, U32(4)},
                               {PZC_META_QXRF_VALUE, U32(5)},
                               {PZC_META_QXLC_VALUE1, U32(6)},
                               {PZC_META_QXLC_VALUE2, U32(7)},
                               {PZC_META_COMPRESSOR_VERSION, ByteArray(Text("Vyr 1.0"))},
                               {PZC_META_THUMBNAIL_JPEG,
                                ByteArray(ExifJpeg(SampleTiff(ByteOrder::kLittleEndian)))},
                               {kModelTag, TextArray(Text("Vyr One"))},
                               {0x0034, U32(12), 0, 2},
                               {PZC_META_THMB_WIDTH},
                           });
}

TEST_F(Metadata, AnswersTheRecordsAndTiffBlocksOfARawMovie) {
  const auto metadata = Of(SampleRawMovie());
  ASSERT_TRUE(metadata);
  ExpectAnswers(*metadata, IdentificationRecords());
  // Without a box code the first TIFF block answers the model, with one the named block does. The
  // raw QTBO entry is little-endian: its offset bytes 2, 0, 0, 0, 1, 0, 0, 0 make 0x100000002. The
  // indexes for QCDT run from 0 to 2, so 3 is past the end, and index 1 has no first value because
  // it is a box of another kind.
  ExpectAnswers(*metadata,
                {
                    {PZC_META_THMB_WIDTH, U16(160)},
                    {PZC_META_THMB_HEIGHT, U16(120)},
                    {PZC_META_THMB_SIZE, U32(3)},
                    {PZC_META_THMB_VALUE16, U16(1)},
                    {PZC_META_THUMBNAIL_JPEG, ByteArray(Counting(3))},
                    {PZC_META_QCTP_VALUE, U32(9)},
                    {PZC_META_QCDT_COUNT, U32(3)},
                    {PZC_META_QCDT_VALUE1, U32(1)},
                    {PZC_META_QCDT_VALUE1, {}, 0, 1},  // another kind of box
                    {PZC_META_QCDT_VALUE2, U32(6), BoxCode("QCDT"), 2},
                    {PZC_META_QCDT_VALUE2, {}, BoxCode("QCTP"), 2},
                    {PZC_META_QCDT_VALUE2, {}, 0, 3},
                    {PZC_META_QTBO_COUNT, U32(2)},
                    {PZC_META_QTBO_INDEX, U32(1)},
                    {PZC_META_QTBO_OFFSET, PzcVAR(uint64_t{0x100000002})},
                    {PZC_META_QTBO_SIZE, PzcVAR(uint64_t{3})},
                    {PZC_META_QTBO_ENTRY,
                     ByteArray(Join({{1, 0, 0, 0}, {2, 0, 0, 0, 1, 0, 0, 0}, {3}, Bytes(7)}))},
                    {PZC_META_QTBO_INDEX, {}, 0, 1},  // counted, but not there
                    {PZC_META_QXMI_VALUE, U32(7)},
                    {PZC_META_QXOK_VALUE, U32(8)},
                    {PZC_META_COMPRESSOR_VERSION, ByteArray(Counting(30, 8))},
                    {PZC_META_QXLG_VALUE1},
                    {kModelTag, TextArray(Text("first"))},
                    {kModelTag, TextArray(Text("second")), BoxCode("QMT2")},
                    {kModelTag, {}, BoxCode("QMT3")},
                    {0x9000, U16(2), 0, 1},
                    {PZC_PROP_RAW, PzcVAR(Box("QMT3", {Text("no TIFF block")})), BoxCode("QMT3")},
                    {PZC_PROP_RAW, {}, BoxCode("QMT4")},
                    {PZC_PROP_RAW, {}, BoxCode("THMB")},
                });
}

TEST_F(Metadata, LeavesOutFieldsThatARecordIsTooShortFor) {
  // Each record is one byte short of a field. The 16-bit value takes bytes 48 and 49, so a QXCM of
  // 49 bytes cuts it, while the text that ends at 47 is whole. The version would need 38 bytes,
  // and the thumbnail claims 5 bytes but has 4.
  const Bytes records = Join({Box("QXOP", {CountingBox("QXCM", 49)}), CountingBox("QXCV", 37),
                              Box("THMB", {Words({0, 0, 5, 0}), Bytes(4)})});
  ExpectAnswers(*Of(MovieFile({MovieHeader(), MakerBox({records})}, {}, "pzx pzx ")),
                {
                    {PZC_META_QXCM_TEXT2, TextArray(Counting(16, 32))},
                    {PZC_META_QXCM_VALUE16},
                    {PZC_META_COMPRESSOR_VERSION},
                    {PZC_META_THUMBNAIL_JPEG},
                });
}

TEST_F(Metadata, FallsBackToUserData) {
  const Bytes inUuid = Box("QXCV", {Text("uuid")});
  const Bytes userData = Box("udta", {Box("QXCV", {Text("udta")})});
  const Bytes brokenThumbnail = Box("QXDA", {Text("no JPEG")});
  const struct {
    Bytes makerBox;
    const char* source;
    // An MP4 movie unless a case says otherwise. The fourth case needs the raw brand, since QCTP
    // is a record of raw movies.
    const char* brands = "mp42QAEP";
  } cases[] = {
      {MakerBox({inUuid}), "uuid"},
      {MakerBox({inUuid, Box("QXTH", {Box("free"), brokenThumbnail})}), "uuid"},
      {MakerBox({inUuid, Box("QXTH", {brokenThumbnail})}), "udta"},
      {MakerBox({Box("QCTP", {Bytes(11)})}), "udta", "pzx pzx "},
      {MakerBox({}), "udta"},
      {Box("uuid", {Bytes(16), inUuid}), "udta"},
  };
  for (const auto& [makerBox, source, brands] : cases) {
    ExpectAnswers(*Of(MovieFile({MovieHeader(), userData, makerBox}, {}, brands)),
                  {{PZC_META_COMPRESSOR_VERSION, ByteArray(Text(source))}, {kModelTag}});
  }
  // With neither a maker's box nor user data there is no metadata object at all.
  EXPECT_FALSE(Of(MovieFile({MovieHeader()})));
}

TEST(Mp4Metadata, TakesOnlyTheMakersUuidBox) {
  QnpMetadata metadata;
  EXPECT_FALSE(metadata.Parse(Box("uuid", {Bytes(16), SampleMp4Records()})));
  // Header and id take 8 + 16 bytes, so 23 cut the id by one.
  EXPECT_FALSE(metadata.Parse(ByteSpan(MakerBox({})).first(23)));
  // The same object takes a good box after two failures.
  EXPECT_TRUE(metadata.Parse(MakerBox({SampleMp4Records()})));
  ExpectAnswers(metadata, {{PZC_META_QXRF_VALUE, U32(5)}});
}

}  // namespace
}  // namespace vyr::test
