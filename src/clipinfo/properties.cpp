/*
 * Translates what was read from a clip into pairs of a property id and a 64-bit value, appended to
 * the caller's list. Stills get a colour gamut; movies get picture and sound values and, unless
 * they are RAW, style and recording values too. Small code tables map the numbers found in the
 * file to the reported ones, with 0 for a code they do not know. Many values that could not be
 * read are left out, so the list has no fixed length.
 */
#include "clipinfo/properties.h"

#include <type_traits>

#include "clipinfo/code_table.h"
#include "container/codes.h"

namespace vyr {
namespace {

using enum eInformationPropertyID;

// Colour codes below 1000 are those of ITU-T H.273; the others are the maker's.
enum GamutCode : uint32_t {
  kGamutUnknown = 0,
  kGamutBt709 = 1,
  kGamutBt2020 = 9,
  kGamutWide = 1001,
  kGamutCode8003 = 1002,
  kGamutSrgb = 2001,
  kGamutAdobeRgb = 2002,
  kGamutRaw = 3001,
};

// The tables below also use 1004 to 1011 and 1013 as bare numbers, so those values are taken even
// though they have no name here.
enum TransferCode : uint32_t {
  kTransferUnknown = 0,
  kTransferBt709 = 1,
  kTransferPq = 16,
  kTransferHlg = 18,
  kTransferQlog1 = 1001,
  kTransferQlog2 = 1002,
  kTransferQlog3 = 1003,
  kTransferFourthLog = 1012,
  kTransferRaw = 3001,
  kTransferStudioRaw = 3002,
};

constexpr CodeRow<uint32_t> kGamutByStillColorSpace[] = {
    {kStillColorSpaceSrgb, kGamutSrgb}, {kStillColorSpaceAdobeRgb, kGamutAdobeRgb}};

// Several gamma codes can share a result: 38 and 44 both mean PQ, 39 and 45 both mean HLG. The
// mapping therefore cannot be reversed.
constexpr CodeRow<uint32_t> kTransferByGammaCode[] = {
    {14, 1005},           {16, 1006},
    {21, 1004},           {24, kTransferQlog1},
    {25, kTransferQlog2}, {36, kTransferQlog3},
    {38, kTransferPq},    {39, kTransferHlg},
    {43, 1007},           {44, kTransferPq},
    {45, kTransferHlg},   {46, 1010},
    {47, 1011},           {48, kTransferFourthLog},
    {49, 1013},
};
constexpr CodeRow<uint32_t> kHlgVariantByGammaSubCode[] = {{2, 1008}, {3, 1009}};
constexpr CodeRow<uint32_t> kTransferByColorInfo[] = {
    {1, kTransferQlog1}, {2, kTransferQlog2}, {3, kTransferQlog3}};
constexpr CodeRow<uint32_t> kTransferByLogGamma[] = {{0, kTransferQlog1},
                                                     {1, kTransferQlog1},
                                                     {2, kTransferQlog2},
                                                     {3, kTransferQlog3},
                                                     {4, kTransferFourthLog}};
constexpr CodeRow<uint32_t> kTransferByDescription[] = {
    {1, kTransferBt709}, {16, kTransferPq}, {18, kTransferHlg}};

uint32_t Mp4GamutCode(const BasicVideoInfo& video) {
  switch (video.GetColorPrimariesClass()) {
    case ColorPrimariesClass::kBt709:
      return kGamutBt709;
    case ColorPrimariesClass::kBt2020:
      return kGamutBt2020;
    case ColorPrimariesClass::kWideGamut:
      return kGamutWide;
    default:
      // The raw colour space code is consulted only when the primaries match none of the three
      // classes, and only if it was read.
      return video.hasColorSpaceCode && video.colorSpaceCode == 0x8003 ? kGamutCode8003
                                                                       : kGamutUnknown;
  }
}

// Tries the sources from the most specific to the most general and keeps the first that yields a
// code: gamma code, colour info, log gamma type, then the stream's colour description.
uint32_t Mp4TransferCode(const BasicVideoInfo& video) {
  std::optional<uint32_t> code;
  if (video.hasGammaCode) code = LookUpCode(kTransferByGammaCode, video.gammaCode);
  // An empty optional compares unequal, so this needs no check of its own. It must stand before
  // the fallbacks: only HLG that comes from a gamma code is refined by the sub-code. Gamma code 39
  // with sub-code 2 gives 1008, and with an unlisted sub-code it stays 18.
  if (code == kTransferHlg) {
    return LookUpCode(kHlgVariantByGammaSubCode, video.gammaSubCode).value_or(kTransferHlg);
  }
  // The code is also empty when a gamma code was read but is not in the table, so an unlisted one
  // still falls through to here.
  if (!code && video.hasColorInfo) code = LookUpCode(kTransferByColorInfo, video.colorInfoGamma);
  if (!code && video.UsesLogCurve()) code = LookUpCode(kTransferByLogGamma, video.logGammaType);
  if (!code && video.hasColorDescription) {
    code = LookUpCode(kTransferByDescription, video.transferCharacteristics);
  }
  return code.value_or(kTransferUnknown);
}

FourCC Mp4CodecCode(const BasicVideoInfo& video) {
  return video.formatCode == kAvcFormat || video.formatCode == kHevcFormat ? video.formatCode : 0;
}

// 1 for All-I, 2 and 3 for the two grades of IPB.
uint32_t CompressionCode(const BasicVideoInfo& video) {
  constexpr uint32_t kAllIntra = 0;
  constexpr uint32_t kIpb = 2;
  constexpr CodeRow<uint32_t> kIpbGrades[] = {{0x82, 3}, {0x83, 2}, {0x85, 2}};
  if (video.mn4026_4 == kAllIntra) return 1;
  // The grade counts only for IPB. There 0x82 gives 3, while an unlisted grade gives 0, like any
  // other compression kind.
  return video.mn4026_4 == kIpb ? LookUpCode(kIpbGrades, video.mn0001_3).value_or(0) : 0;
}

uint32_t ChromaAndDepthCode(const BasicVideoInfo& video) {
  constexpr struct {
    uint8_t chromaFormat;
    uint8_t lumaBitDepthMinus8;
    // All of a row has to match. The depth is stored less 8, so {1, 2, 3} is chroma format 1 at 10
    // bits, code 3; chroma format 2 at 8 bits has no row and gives 0.
    uint32_t code;
  } kCodes[] = {{1, 0, 1}, {2, 2, 2}, {1, 2, 3}};
  for (const auto& row : kCodes) {
    if (row.chromaFormat == video.chromaFormat &&
        row.lumaBitDepthMinus8 == video.lumaBitDepthMinus8) {
      return row.code;
    }
  }
  return 0;
}

// The two ways in which a value is widened to a property's 64 bits.
template <class Number>
uint64_t Unsigned(Number value) {
  // Going through the unsigned type of the same width keeps the upper bits zero: a 16-bit -1
  // becomes 0xFFFF. Signed would extend the sign and give 0xFFFFFFFFFFFFFFFF.
  return static_cast<std::make_unsigned_t<Number>>(value);
}
uint64_t Signed(int64_t value) { return static_cast<uint64_t>(value); }

template <class Number>
void AddIfRead(eInformationPropertyID id, std::optional<Number> value, PropertyList& properties) {
  if (value) properties.push_back({id, Unsigned(*value)});
}

// RAW movies get fixed codes for gamut, codec and transfer, the last depending on whether the
// model is of the studio line. Compression and chroma are derived from the video data in either
// case.
void AddPictureProperties(const ClipContents& clip, PropertyList& properties) {
  const BasicVideoInfo& video = clip.video;
  const bool raw = clip.file.fileKind == MediaFileKind::kPzm;
  const uint32_t rawTransfer =
      IsStudioModel(clip.file.cameraModelId) ? kTransferStudioRaw : kTransferRaw;
  properties.push_back({kColorGamut, raw ? kGamutRaw : Mp4GamutCode(video)});
  properties.push_back({kCodec, raw ? kRawVideoFormat : Mp4CodecCode(video)});
  properties.push_back({kCompression, CompressionCode(video)});
  properties.push_back({kTransfer, raw ? rawTransfer : Mp4TransferCode(video)});
  properties.push_back({kChromaAndDepth, ChromaAndDepthCode(video)});
}

// All zero for a movie without sound.
void AddAudioProperties(const std::vector<BasicAudioInfo>& tracks, PropertyList& properties) {
  // front() must not be called on an empty vector, so a movie without sound uses a
  // default-constructed entry.
  const BasicAudioInfo first = tracks.empty() ? BasicAudioInfo() : tracks.front();
  // The total assumes that every track has as many channels as the first: four tracks of one
  // channel give 4. Without tracks the product is 0.
  properties.push_back({kAudioChannels, static_cast<uint16_t>(first.channelCount * tracks.size())});
  properties.push_back({kAudioSampleRate, first.sampleRate});
  properties.push_back({kAudioBitsPerSample, first.bitsPerSample});
}

void AddStyleProperties(const BasicVideoInfo& video, PropertyList& properties) {
  properties.push_back({kStyleCode, Unsigned(video.styleCode)});
  properties.push_back({kStyleValue0, Unsigned(video.styleValues[0])});
  properties.push_back({kStyleValue1, Signed(video.styleValues[1])});
  // The monochrome style reports values 4 and 5 in place of 2 and 3. A style that is neither
  // monochrome nor a preset reports only values 0 and 1.
  if (video.styleCode == kMonochromeStyle) {
    properties.push_back({kStyleValue4, Unsigned(video.styleValues[4])});
    properties.push_back({kStyleValue5, Unsigned(video.styleValues[5])});
  } else if (IsPresetStyle(video.styleCode)) {
    properties.push_back({kStyleValue2, Signed(video.styleValues[2])});
    properties.push_back({kStyleValue3, Signed(video.styleValues[3])});
  }
}

void AddRecordingProperties(const ClipContents& clip, PropertyList& properties) {
  constexpr uint64_t kNotRead = 0xFFFF;
  const BasicVideoInfo& video = clip.video;
  // This property is present even when the value was not read; 0xFFFF then sets it apart from a
  // real 0 or 1.
  properties.push_back({kMn4025_1, video.hasMn4025_1 ? video.mn4025_1 != 0 : kNotRead});
  if (video.hasMn0034_38) properties.push_back({kMn0034_38, video.mn0034_38});
  AddIfRead(kMn0093_38, clip.makerNote.mn0093_38, properties);
  if (video.hasRecordingWord09) {
    properties.push_back({kRecordingWord09Bit6, video.RecordingWord09Bit(6)});
    properties.push_back({kRecordingWord09Bit7, video.RecordingWord09Bit(7)});
  }
  if (video.hasRecordingWord0A) {
    properties.push_back({kRecordingWord0ABit6, video.RecordingWord0ABit(6)});
    properties.push_back({kRecordingWord0ABit7, video.RecordingWord0ABit(7)});
  }
}

}  // namespace

void AddStillProperties(const BasicStillInfo& still, PropertyList& properties) {
  properties.push_back(
      {kColorGamut, LookUpCode(kGamutByStillColorSpace, still.colorSpace).value_or(kGamutUnknown)});
}

void AddMovieProperties(const ClipContents& clip, PropertyList& properties) {
  AddPictureProperties(clip, properties);
  AddAudioProperties(clip.audioTracks, properties);
  // RAW movies end here, without style or recording properties.
  if (clip.file.fileKind == MediaFileKind::kPzm) return;
  AddStyleProperties(clip.video, properties);
  AddRecordingProperties(clip, properties);
}

void AddMakerValueProperties(const HulQNPParserMetadataManager& values,
                             const MakerNoteValues& makerNote, PropertyList& properties) {
  AddIfRead(kValue16, values.GetValue16(), properties);
  AddIfRead(kQxfbMode, values.GetQxfbMode(), properties);
  AddIfRead(kValue8, values.GetValue8(), properties);
  AddIfRead(kMn0004_7, values.GetMn0004_7(), properties);
  AddIfRead(kMn4018_1Flag, values.GetMn4018_1Flag(), properties);
  AddIfRead(kMn4018_6, values.GetMn4018_6(), properties);
  AddIfRead(kMn4018_15, values.GetMn4018_15(), properties);
  AddIfRead(kMn4018_7, values.GetMn4018_7(), properties);
  // The two elements travel together: when element 18 was read, element 19 is added as well, as 0
  // if it is missing. Without element 18 neither appears.
  if (const auto element18 = values.GetMn00A0_18()) {
    properties.push_back({kMn00A0_18, Unsigned(*element18)});
    properties.push_back({kMn00A0_19, Unsigned(values.GetMn00A0_19().value_or(0))});
  }
  AddIfRead(kMn0001_57, makerNote.mn0001_57, properties);
}

}  // namespace vyr
