#include "container/codec/aac_entry.h"
#include "container/codec/avc1_entry.h"
#include "container/codec/hvc1_entry.h"
#include "tests/container/helpers.h"

namespace vyr::test {
namespace {

using ::testing::ElementsAre;

Bytes Unit(const Bytes& unit) { return Join({Shorts({static_cast<uint16_t>(unit.size())}), unit}); }
Bytes Nclc() { return Box("colr", {Text("nclc"), Shorts({1, 2, 3}), {0x80}}); }
Bytes Nclx() { return Box("colr", {Text("nclx"), Shorts({9, 16, 10}), {0x80}}); }

TEST(CodedVideoEntry, IsReadOnlyWhenWholeAndOfItsFormat) {
  const Bytes entry = VisualEntry("avc1", {Nclx()});
  EXPECT_TRUE(QnpAVC1Entry(entry).IsRead());
  EXPECT_FALSE(QnpAVC1Entry(ByteSpan(entry).first(entry.size() - 1)).IsRead());
  EXPECT_FALSE(QnpAVC1Entry(Box("avc1", {Bytes(77)})).IsRead());
  EXPECT_FALSE(QnpHVC1Entry(entry).IsRead());
  EXPECT_FALSE(QnpHVC1Entry(entry).Nclx());
  // Neither a box after the entry nor one after a child of size 0 is a child.
  EXPECT_FALSE(QnpAVC1Entry(Join({VisualEntry("avc1"), Nclx()})).Nclx());
  EXPECT_FALSE(QnpAVC1Entry(VisualEntry("avc1", {Bytes(8), Nclx()})).Nclx());
}

TEST(AvcEntry, PrefersTheNclxColourBox) {
  const struct {
    Bytes children;
    std::vector<std::optional<PzcVAR>> colour;
  } cases[] = {
      {{}, {{}, {}, {}, {}}},
      {Nclc(), {U16(1), U16(2), U16(3), {}}},
      {Join({Nclx(), Nclc()}), {U16(9), U16(16), U16(10), PzcVAR('\1')}},
  };
  for (const auto& [children, colour] : cases) {
    const QnpAVC1Entry entry(VisualEntry("avc1", {children}));
    for (uint32_t i = 0; i < colour.size(); ++i) {
      EXPECT_EQ(Describe(entry.GetProperty(PZC_PROP_COLOR_PRIMARIES + i)), Describe(colour[i]))
          << i;
    }
    EXPECT_EQ(Describe(entry.GetProperty(PZC_PROP_VIDEO_HEIGHT)), Describe(U16(360)));
    EXPECT_FALSE(entry.GetProperty(PZC_PROP_VIDEO_WIDTH) ||
                 entry.GetProperty(PZC_PROP_CHROMA_FORMAT));
  }
}

TEST(AvcEntry, KeepsTheFirstParameterSetsThatFit) {
  // Profile 122; then the codes of id 0, chroma format 2 and the bit depths 8 + 2 and 8 + 1.
  const Bytes sps = {0x67, 122, 0, 40, 0b1'011'011'0, 0b10'000001};
  const Bytes pps = {0x68, 0xCE};
  const Bytes header = {1, 122, 0, 40, 0xFF, 0xE2};
  const QnpAVC1Entry entry(
      VisualEntry("avc1", {Box("avcC", {header, Unit(sps), Unit({0x67, 77}), {1}, Unit(pps)})}));
  const AvcConfiguration& found = entry.Configuration().value();
  EXPECT_EQ(
      std::tuple(found.lengthSizeMinusOne, found.spsCount, found.ppsCount, found.sps, found.pps),
      std::tuple(3, 2, 1, sps, pps));
  EXPECT_EQ(Describe(entry.GetProperty(PZC_PROP_CHROMA_FORMAT)), Describe(U32(2)));
  EXPECT_EQ(Describe(entry.GetProperty(PZC_PROP_BIT_DEPTH_LUMA_MINUS8)), Describe(U32(2)));
  EXPECT_EQ(Describe(entry.GetProperty(PZC_PROP_BIT_DEPTH_CHROMA_MINUS8)), Describe(U32(1)));
  EXPECT_EQ(entry.GetProperty(PZC_PROP_AVC_PPS_FIELDS).value().GetCount(),
            sizeof(QnpParser::PictureParameterSet));

  const QnpAVC1Entry cut(VisualEntry("avc1", {Box("avcC", {header, Shorts({7}), sps}), Nclx()}));
  EXPECT_TRUE(cut.Configuration().value().sps.empty());
}

TEST(HevcEntry, ReadsItsConfigurationAndSortsTheUnits) {
  const Bytes header =
      Join({{1, 0x64}, Counting(10), {153, 0xF0, 0x80, 0xFD, 0xFE, 0xFA, 0xFB, 0, 150, 0x8F, 4}});
  const auto array = [](uint8_t type, uint16_t count, Parts units) {
    return Join({{type}, Shorts({count}), Join(units)});
  };
  const Bytes arrays =
      Join({array(0x80 | 32, 1, {Unit({1})}), array(39, 1, {Unit({2})}),
            array(33, 2, {Unit({3}), Unit({4, 5})}), array(34, 2, {Unit({6}), Shorts({2}), {7}})});
  const QnpHVC1Entry entry(VisualEntry("hvc1", {Box("hvcC", {header, arrays}), Nclx(), Nclc()}));
  const HevcConfiguration& found = entry.Configuration().value();
  EXPECT_THAT(
      (std::vector<int>{found.profileSpace, found.tierFlag, found.profileIdc, found.levelIdc,
                        found.minSpatialSegmentationIdc, found.parallelismType, found.chromaFormat,
                        found.bitDepthLumaMinus8, found.bitDepthChromaMinus8,
                        found.averageFrameRate, found.constantFrameRate, found.temporalLayerCount,
                        found.temporalIdNested, found.lengthSizeMinusOne}),
      ElementsAre(1, 1, 4, 153, 128, 1, 2, 2, 3, 150, 2, 1, 1, 3));
  EXPECT_THAT(found.vps, ElementsAre(Bytes{1}));
  EXPECT_THAT(found.sps, ElementsAre(Bytes{3}, Bytes{4, 5}));
  EXPECT_THAT(found.pps, ElementsAre(Bytes{6}));
  EXPECT_EQ(entry.Nclx().value().transfer, 16);

  const Bytes box = Box("hvcC", {header, arrays});
  EXPECT_EQ(QnpHVC1Entry(VisualEntry("hvc1", {box, box})).Configuration().value().vps.size(), 2u);
}

TEST(AacEntry, FindsTheStreamDescriptor) {
  const Bytes esds = FullBox("esds", {Counting(5)});
  const Bytes overlong = Join({Words({99}), Text("esds")});
  Bytes deepWaves;
  for (uint32_t depth = 200000; depth > 0; --depth) {
    const Bytes header = Words({8 * depth + static_cast<uint32_t>(esds.size()), BoxCode("wave")});
    std::ranges::copy(header, std::back_inserter(deepWaves));
  }
  const struct {
    uint16_t version;
    Bytes rest;
    Bytes found;
  } cases[] = {
      {0, Join({Box("wave", {Box("frma")}), esds}), esds},
      {1, Join({Bytes(16), Box("wave", {Box("frma"), Box("wave", {esds})})}), esds},
      {2, Join({Bytes(36), esds}), esds},
      {3, esds, {}},
      {0, Join({Bytes(8), esds}), {}},
      {0, overlong, overlong},
      {0, Join({deepWaves, esds}), esds},
  };
  for (const auto& [version, rest, found] : cases) {
    QnpAACEntry entry;
    EXPECT_EQ(entry.Parse(Join({SoundEntry("mp4a", version, 2, 16, {rest}), esds})),
              !found.empty());
    EXPECT_EQ(CopyOf(entry.Esds()), found);
    EXPECT_EQ(entry.Sound().channelCount, version < 2 ? 2 : 0);
  }
}

}  // namespace
}  // namespace vyr::test
