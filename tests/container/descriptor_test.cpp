#include "tests/container/helpers.h"

namespace vyr::test {
namespace {

class Descriptor : public RecordingTest {
 protected:
  std::unique_ptr<PzcDescriptor> Of(std::string_view handler, const Bytes& entry,
                                    std::string_view brands = "mp42QAEP") {
    const Bytes track = TrackBox(ShortTrack(handler, entry));
    return Open({MovieFile({MovieHeader(), track}, {}, brands)})->GetDescriptor(0, 0);
  }
};

PzcVAR Area(std::array<uint16_t, 4> values) {
  return PzcVAR(ObjectBytes(values), PzcVariantType::kUInt16, 2);
}

TEST_F(Descriptor, AnswersVisualEntries) {
  const Bytes first = VisualEntry("avc1", {Box("pasp")});
  const Bytes second = VisualEntry("hvc1");
  const auto descriptor = StreamOf({.entries = {first, second}})->GetDescriptor(0);
  const PzcVAR name(std::u16string(u"\3Vyr") + std::u16string(28, 0));
  ExpectAnswers(*descriptor, {
                                 {PZC_PROP_RAW, PzcVAR(first)},
                                 {PZC_PROP_RAW, PzcVAR(second), 1},
                                 {PZC_PROP_RAW, {}, 2},
                                 {PZC_PROP_DATA_REFERENCE_INDEX, U16(1)},
                                 {PZC_PROP_SAMPLE_ENTRY_TYPE, U32(kAvcFormat)},
                                 {PZC_PROP_VIDEO_WIDTH, U16(640)},
                                 {PZC_PROP_VIDEO_HEIGHT, U16(360)},
                                 {PZC_PROP_VIDEO_HRES, U32(72 << 16)},
                                 {PZC_PROP_VIDEO_VRES, U32(96 << 16)},
                                 {PZC_PROP_VIDEO_FRAME_COUNT, U16(1)},
                                 {PZC_PROP_VIDEO_COMPRESSOR_NAME, name},
                                 {PZC_PROP_VIDEO_DEPTH, U16(24)},
                                 {PZC_PROP_VIDEO_COLOR_TABLE_ID, U16(0xFFFF)},
                                 {PZC_PROP_PZAW_VALUE1},
                                 {PZC_PROP_PZAW_ENTRY},
                             });

  const auto* image = descriptor->As<PzcImageDescriptor>();
  ASSERT_TRUE(image);
  EXPECT_EQ(descriptor->QueryType(0), image);
  EXPECT_FALSE(descriptor->As<PzcSoundDescriptor>());
  EXPECT_EQ(std::tuple(image->GetFormat(), image->GetWidth(), image->GetHeight(), image->GetDepth(),
                       image->GetHorizontalResolution(), image->GetVerticalResolution()),
            std::tuple(kAvcFormat, 640u, 360u, 24u, 72u << 16, 96u << 16));
  EXPECT_EQ(Describe(image->GetCompressorName()), Describe(name));
}

TEST_F(Descriptor, TellsTheKeyFrameInterval) {
  const std::pair<Bytes, uint32_t> cases[] = {
      {{}, 1},
      {Table("stss", {{1}, {31}, {41}}), 30},
      {Join({Table("stss", {{1}}), Table("stts", {{900, 1}, {5, 2}})}), 900},
      {Table("stss", {{1}}), 0},
      {Table("stss", {}), 0},
  };
  for (const auto& [tables, interval] : cases) {
    ExpectAnswers(*StreamOf({.tables = tables})->GetDescriptor(0),
                  {{PZC_PROP_KEYFRAME_INTERVAL, U32(interval)}});
  }
}

TEST_F(Descriptor, AnswersSoundEntriesByTheirVersion) {
  const auto sizes = [](const PzcDescriptor& descriptor) {
    const PzcSoundDescriptor& sound = *descriptor.As<PzcSoundDescriptor>();
    return std::vector{sound.GetSampleSize(),
                       sound.GetChannelCount(),
                       sound.GetBytesPerPacket(),
                       sound.GetBytesPerFrame(),
                       sound.GetBytesPerSecond(),
                       sound.GetSampleRate().numerator,
                       sound.GetSampleRate().denominator,
                       sound.GetFormat()};
  };
  const Bytes version1Fields = Words({1, 3, 7, 2});

  const auto plain = Of("soun", SoundEntry("twos", 0, 2, 12, {version1Fields}));
  EXPECT_THAT(sizes(*plain),
              ::testing::ElementsAre(12, 2, 2, 4, 192000, 48000, 1, BoxCode("twos")));
  ExpectAnswers(*plain, {
                            {PZC_PROP_SOUND_SAMPLE_SIZE, U16(12)},
                            {PZC_PROP_SOUND_CHANNELS, U16(2)},
                            {PZC_PROP_SOUND_SAMPLE_RATE, U32(48000u << 16)},
                            {PZC_PROP_SOUND_PACKET_SIZE, U16(0)},
                            {PZC_PROP_SOUND_BYTES_PER_PACKET},
                        });

  const auto extended = Of("soun", SoundEntry("in24", 1, 2, 16, {version1Fields}));
  EXPECT_THAT(sizes(*extended),
              ::testing::ElementsAre(16, 2, 3, 7, 288000, 48000, 1, BoxCode("in24")));
  ExpectAnswers(*extended, {
                               {PZC_PROP_SOUND_VERSION, U16(1)},
                               {PZC_PROP_SOUND_SAMPLES_PER_PACKET, U32(1)},
                               {PZC_PROP_SOUND_BYTES_PER_PACKET, U32(3)},
                               {PZC_PROP_SOUND_BYTES_PER_FRAME, U32(7)},
                               {PZC_PROP_SOUND_BYTES_PER_SAMPLE, U32(2)},
                               {PZC_PROP_SAMPLE_ENTRY_TYPE, U32(BoxCode("in24"))},
                           });
}

TEST_F(Descriptor, AnswersTimecodeAndTimedMetadata) {
  const auto recording = Open({SampleMp4Movie()});
  const auto timecode = recording->GetDescriptor(2, 0);
  ExpectAnswers(*timecode, {
                               {PZC_PROP_TIMECODE_FLAGS, U32(1)},
                               {PZC_PROP_TIMECODE_TIME_SCALE, U32(30000)},
                               {PZC_PROP_TIMECODE_FRAME_DURATION, U32(1001)},
                               {PZC_PROP_TIMECODE_FRAMES, U8(30)},
                           });
  EXPECT_TRUE(timecode->As<PzcTimecodeDescriptor>()->IsDropFrame());
  EXPECT_EQ(timecode->As<PzcTimecodeDescriptor>()->GetFramesPerSecond(), 30u);

  const auto mp4 = recording->GetDescriptor(3, 0);
  const auto raw = Open({SampleRawMovie()})->GetDescriptor(1, 0);
  ExpectAnswers(*mp4, {{PZC_PROP_SAMPLE_ENTRY_TYPE, U32(BoxCode("qxdm"))}});
  EXPECT_EQ(mp4->GetHandlerType(), 0u);
  EXPECT_EQ(raw->GetHandlerType(), kMetadataHandler);
  EXPECT_FALSE(raw->QueryType(kMetadataHandler));
}

TEST_F(Descriptor, AnswersRawEntries) {
  constexpr FourCC kCmp1 = BoxCode("CMP1");
  const auto descriptor = Open({SampleRawMovie()})->GetDescriptor(0, 0);
  ASSERT_TRUE(descriptor);
  EXPECT_EQ(descriptor->As<PzcImageDescriptor>()->GetDepth(), 12u);
  ExpectAnswers(*descriptor,
                {
                    {PZC_PROP_PZAW_ENTRY, descriptor->GetProperty(PZC_PROP_RAW).value()},
                    {PZC_PROP_RAW, PzcVAR(CompressedVideoBox(FullExtension())), kCmp1},
                    {PZC_PROP_VIDEO_DEPTH, U16(24)},
                    {PZC_PROP_PZAW_VALUE1, U16(86)},
                    {PZC_PROP_CMP1_WORD12, U16(0x0C0D)},
                    {PZC_PROP_CMP1_DWORD28, U32(0x1C1D1E1F)},
                    {PZC_PROP_CMP1_ENTRY_COUNT, U8(2)},
                    {PZC_PROP_CMP1_NIBBLE33, U8(5)},
                    {PZC_PROP_CMP1_NIBBLE34HIGH, U8(6)},
                    {PZC_PROP_CMP1_FLAG35A, U8(1)},
                    {PZC_PROP_CMP1_FLAG35B, U8(0)},
                    {PZC_PROP_CMP1_ENTRY, PzcVAR(Bytes{44, 45, 47, 46})},
                    {PZC_PROP_CMP1_ENTRY_BYTE1, U8(49), 0, 1},
                    {PZC_PROP_CMP1_ENTRY_BYTE0, {}, 0, 2},
                    {PZC_PROP_CMP1EXT_VALUE, U32(77)},
                    {PZC_PROP_CMP1EXT_HAS_BIT_DEPTH_TRANSFORMATION, U8(1)},
                    {PZC_PROP_CMP1EXT_BUFFER_MODEL5, U32(15)},
                    {PZC_PROP_CMP1EXT_BIT_DEPTH_TRANSFORMATION, U8(9)},
                    {PZC_PROP_CMP1EXT_USER_INFO_LENGTH, U32(2)},
                    {PZC_PROP_CMP1EXT_USER_INFO, PzcVAR(Text("hi"))},
                    {PZC_PROP_IAD1_WORD14, U16(360)},
                    {PZC_PROP_IAD1_OB_AREA_COUNT, U16(2)},
                    {PZC_PROP_IAD1_IMAGE_AREA, Area({1, 2, 3, 4})},
                    {PZC_PROP_IAD1_OB_AREA, Area({9, 10, 11, 12}), 0, 1},
                    {PZC_PROP_IAD1_IMAGE_AREA_V4, U16(4)},
                    {PZC_PROP_IAD1_OB_AREA_V1, U16(5)},
                    {PZC_PROP_IAD1_AVAILABLE_AREA_V2, U16(14)},
                    {PZC_PROP_IAD1_AVAILABLE_AREA, {}, 0, 1},
                });

  const auto withExtension = [&](const Bytes& extension) {
    return Of("vide", RawVideoEntry({DisplayInformationBox(), CompressedVideoBox(extension)}),
              "pzx pzx ");
  };
  ExpectAnswers(*withExtension({}),
                {{PZC_PROP_CMP1_HAS_EXTENSION, U8(0)}, {PZC_PROP_CMP1EXT_VALUE}});
  ExpectAnswers(*withExtension(Words({0, 1, 0})), {
                                                      {PZC_PROP_CMP1EXT_BUFFER_MODEL0},
                                                      {PZC_PROP_CMP1EXT_BIT_DEPTH_TRANSFORMATION},
                                                      {PZC_PROP_CMP1EXT_USER_INFO_LENGTH, U32(0)},
                                                      {PZC_PROP_CMP1EXT_USER_INFO},
                                                  });
}

TEST_F(Descriptor, IsMissingForUnusableEntries) {
  EXPECT_FALSE(Of("text", PlainEntry("text")));
  EXPECT_FALSE(Of("tmcd", PlainEntry("tc64")));
  EXPECT_FALSE(Of("meta", PlainEntry("QTMD")));
  EXPECT_FALSE(Of("meta", PlainEntry("qxdm"), "pzx pzx "));

  const Bytes codec = CompressedVideoBox({});
  const Bytes areas = DisplayInformationBox();
  const Bytes missingAreas = FullBox("QDI1", {FullBox("IAD1", {Shorts({0, 0, 0xFFFF, 0, 0, 0})})});
  const std::pair<const char*, Bytes> rawEntries[] = {
      {"another format", VisualEntry("avc1", {Bytes(4), codec, areas})},
      {"no QDI1", RawVideoEntry({codec})},
      {"no CMP1", RawVideoEntry({areas})},
      {"short CMP1", RawVideoEntry({areas, Box("CMP1", {Bytes(35)})})},
      {"short extension", RawVideoEntry({areas, CompressedVideoBox(Words({0, 0x40000000}))})},
      {"short user info", RawVideoEntry({areas, CompressedVideoBox(Words({0, 1, 0xFFFFFFFF}))})},
      {"short area list", RawVideoEntry({codec, missingAreas})},
      {"later CMP1 too long", RawVideoEntry({codec, areas, Words({99}), Text("CMP1")})},
  };
  for (const auto& [name, entry] : rawEntries) EXPECT_FALSE(Of("vide", entry, "pzx pzx ")) << name;
}

}  // namespace
}  // namespace vyr::test
