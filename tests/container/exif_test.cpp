#include "container/exif/exif_reader.h"
#include "tests/container/helpers.h"

namespace vyr::test {
namespace {

constexpr uint32_t kModelTag = 0x0110;
constexpr uint32_t kMakerNoteArrayTag = 0x0034;

template <typename Number, size_t Count>
PzcVAR Array(const Number (&numbers)[Count], PzcVariantType subType,
             uint32_t elementSize = sizeof(Number)) {
  return PzcVAR(ObjectBytes(numbers), subType, elementSize);
}

Bytes Patched(Bytes bytes, size_t offset, const Bytes& patch) {
  std::ranges::copy(patch, bytes.data() + offset);
  return bytes;
}

TEST(Exif, AnswersEveryTypeInHostOrder) {
  using Type = PzcVariantType;
  const struct {
    uint32_t tag;
    std::optional<PzcVAR> whole;
    std::optional<PzcVAR> second;
  } cases[] = {
      {1, ByteArray({200, 201}), U8(201)},
      {3, Array<uint16_t>({1, 0x0203}, Type::kUInt16), U16(0x0203)},  // before the maker note's
      {4, Array<uint32_t>({1, 0x02030405}, Type::kUInt32), U32(0x02030405)},
      {5, Array<uint32_t>({1, 2, 3, 4}, Type::kRational, 8),
       Array<uint32_t>({3, 4}, Type::kRational, 8)},
      {6, Array<int8_t>({1, -2}, Type::kInt8), PzcVAR(int8_t{-2})},
      {7, ByteArray({1, 2, 3, 4, 5}), U8(2)},
      {8, Array<int16_t>({1, -2, 3}, Type::kInt16), PzcVAR(int16_t{-2})},
      {9, Array<int32_t>({1, -2}, Type::kInt32), PzcVAR(int32_t{-2})},
      {10, Array<int32_t>({1, 2, -3, 4}, Type::kSignedRational, 8),
       Array<int32_t>({-3, 4}, Type::kSignedRational, 8)},
      {11, {}, {}},
      {kModelTag, TextArray(Text("Vyr One")),
       TextArray(Text("Vyr One"))},  // before the Exif directory's
      {kMakerNoteArrayTag, Array<uint32_t>({10, 11, 12}, Type::kUInt32), U32(11)},
      {0x10000 + kModelTag, {}, {}},
  };
  for (const ByteOrder order : {ByteOrder::kBigEndian, ByteOrder::kLittleEndian}) {
    QnpTHM reader;
    ASSERT_TRUE(reader.Open(ExifJpeg(SampleTiff(order))));
    for (const auto& [tag, whole, second] : cases) {
      EXPECT_EQ(Describe(reader.GetTag(tag)), Describe(whole)) << tag;
      EXPECT_EQ(Describe(reader.GetTag(tag, 1)), Describe(second)) << tag;
    }
    EXPECT_EQ(Describe(reader.GetTag(3, 2)), Describe(PzcVAR()));
  }
}

TEST(Exif, RefusesMalformedSegments) {
  const Bytes jpeg = ExifJpeg(SampleTiff(ByteOrder::kBigEndian));
  const struct {
    const char* name;
    size_t offset;
    Bytes patch;
  } cases[] = {
      {"APP0", 3, {0xE0}},
      {"short segment", 4, Shorts({15})},
      {"segment as long as the file", 4, Shorts({static_cast<uint16_t>(jpeg.size())})},
      {"signature", 10, {1}},
      {"byte order", 12, Text("MI")},
      {"magic number", 14, Shorts({43})},
      {"IFD0 outside", 16, Words({0xFFFFFFFF})},
      {"IFD0 too long", 20, Shorts({0xFFFF})},
  };
  for (const auto& [name, offset, patch] : cases) {
    QnpTHM reader;
    ASSERT_TRUE(reader.Open(jpeg));
    EXPECT_FALSE(reader.Open(Patched(jpeg, offset, patch))) << name;
    EXPECT_FALSE(reader.GetTag(kModelTag)) << name;
  }
}

TEST(Exif, ReadsNothingBeyondItsCopy) {
  Bytes jpeg = ExifJpeg(SampleTiff(ByteOrder::kBigEndian));
  jpeg.resize(jpeg.size() - 3);
  QnpTHM reader;
  ASSERT_TRUE(reader.Open(jpeg));
  EXPECT_TRUE(reader.GetTag(kModelTag));
  EXPECT_FALSE(reader.GetTag(kMakerNoteArrayTag, 0));
}

TEST(Exif, DoesWithoutDirectoriesThatAreBadlyLinked) {
  const Bytes jpeg = ExifJpeg(SampleTiff(ByteOrder::kBigEndian));
  const auto countOf = [&](const Bytes& tagAndType) {
    return static_cast<size_t>(std::ranges::search(jpeg, tagAndType).end() - jpeg.begin());
  };
  QnpTHM reader;
  ASSERT_TRUE(reader.Open(Patched(jpeg, countOf(Shorts({0x8769, 4})), Words({2}))));
  EXPECT_FALSE(reader.GetTag(1));
  ASSERT_TRUE(reader.Open(Patched(jpeg, countOf(Shorts({0x927C, 7})), Words({4}))));
  EXPECT_TRUE(reader.GetTag(1));
  EXPECT_FALSE(reader.GetTag(kMakerNoteArrayTag));
}

TEST(Exif, OpensAFileAndItsOwnCopyAgain) {
  const ScratchFolder folder;
  QnpTHM reader;
  EXPECT_FALSE(reader.Open({}));
  EXPECT_FALSE(reader.ReadFile(folder.PathOf(u"missing.jpg")));
  EXPECT_TRUE(
      reader.ReadFile(folder.Write(u"still.jpg", ExifJpeg(SampleTiff(ByteOrder::kBigEndian)))));
  EXPECT_TRUE(reader.Open({}));
  EXPECT_TRUE(reader.GetTag(kModelTag));
}

TEST(Exif, ABareBlockAnswersFromIfd0Only) {
  PzvTIFFIDF reader;
  ASSERT_TRUE(reader.Open(SampleTiff(ByteOrder::kLittleEndian)));
  EXPECT_TRUE(reader.GetTag(kModelTag));
  EXPECT_FALSE(reader.GetTag(1));
}

}  // namespace
}  // namespace vyr::test
