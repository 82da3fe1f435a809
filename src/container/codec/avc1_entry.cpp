/*
 * Reads an 'avc1' entry once, in the constructor, and answers properties from what it kept.
 * ReadEntry checks the entry and takes its fixed part and colours; the 'avcC' box then supplies
 * the first SPS and PPS, which go through the H.264 parser. GetProperty tries the visual fields,
 * then the colours, then the parsed parameter sets.
 */
#include "container/codec/avc1_entry.h"

#include <utility>

#include "container/codes.h"

namespace vyr {
namespace {

// Steps over `count` units, each with a 16-bit length, and answers the first.
NalUnit ReadFirstUnit(ByteReader& box, uint8_t count) {
  NalUnit first;
  for (uint8_t i = 0; i < count; ++i) {
    const ByteSpan unit = box.Bytes(box.U16());
    // The later units are still read, because what follows them in the box can only be reached by
    // stepping over their lengths.
    if (i == 0) first = CopyOf(unit);
  }
  return first;
}

}  // namespace

QnpAVC1Entry::QnpAVC1Entry(ByteSpan bytes) {
  PzcBoxCursor children = ReadEntry(bytes, kAvcFormat);
  // Of several 'avcC' boxes the last one counts. A refused entry gives an empty walk, so the
  // configuration stays unset.
  while (const auto box = children.Find(BoxCode("avcC"))) {
    ReadConfiguration(ByteReader(box->Body()));
  }
}

void QnpAVC1Entry::ReadConfiguration(ByteReader box) {
  AvcConfiguration configuration;
  configuration.configurationVersion = box.U8();
  configuration.profileIndication = box.U8();
  configuration.profileCompatibility = box.U8();
  configuration.levelIndication = box.U8();
  // The low two bits hold the value: 0xFF gives 3, for lengths of four bytes.
  configuration.lengthSizeMinusOne = box.U8() & 0x03;
  // The low five bits hold the count: 0xE1 gives 1.
  configuration.spsCount = box.U8() & 0x1F;
  configuration.sps = ReadFirstUnit(box, configuration.spsCount);
  configuration.ppsCount = box.U8();
  configuration.pps = ReadFirstUnit(box, configuration.ppsCount);
  // The SPS goes first, because the number of scaling lists in a PPS depends on the chroma format
  // of the SPS.
  m_parameterSets.ParseNalUnit(configuration.sps);
  m_parameterSets.ParseNalUnit(configuration.pps);
  m_configuration = std::move(configuration);
}

std::optional<PzcVAR> QnpAVC1Entry::GetProperty(uint32_t id) const {
  // The range test needs the ids from height to depth to stay consecutive.
  if (Visual() && id >= PZC_PROP_VIDEO_HEIGHT && id <= PZC_PROP_VIDEO_DEPTH) {
    return GetEntryProperty(*Visual(), id);
  }
  if (auto value = GetColourProperty(id)) return value;
  return GetParameterSetProperty(id);
}

std::optional<PzcVAR> QnpAVC1Entry::GetParameterSetProperty(uint32_t id) const {
  if (!m_configuration) return std::nullopt;
  const QnpParser::H264Records& records = m_parameterSets.Records();
  switch (id) {
    case PZC_PROP_AVC_PPS_FIELDS:
      return PzcVAR(ObjectBytes(records.pps));
    case PZC_PROP_AVC_VUI_FIELDS:
      return PzcVAR(ObjectBytes(records.vui));
    case PZC_PROP_AVC_NAL_HRD_FIELDS:
      return PzcVAR(ObjectBytes(records.nalHrd));
    case PZC_PROP_AVC_VCL_HRD_FIELDS:
      return PzcVAR(ObjectBytes(records.vclHrd));
    case PZC_PROP_AVC_SLICE_HEADER_FIELDS:
      return PzcVAR(ObjectBytes(records.slice));
    case PZC_PROP_BIT_DEPTH_LUMA_MINUS8:
      return PzcVAR(records.sps.bit_depth_luma_minus8);
    case PZC_PROP_BIT_DEPTH_CHROMA_MINUS8:
      return PzcVAR(records.sps.bit_depth_chroma_minus8);
    case PZC_PROP_CHROMA_FORMAT:
      return PzcVAR(records.sps.chroma_format_idc);
    default:
      return std::nullopt;
  }
}

std::optional<PzcVAR> QnpAVC1Entry::GetColourProperty(uint32_t id) const {
  if (!Colour()) return std::nullopt;
  // A 'colr' box of another type has no range flag, so the id then falls through to no answer.
  if (id == PZC_PROP_VIDEO_FULL_RANGE && Nclx()) {
    return PzcVAR(static_cast<char>(Nclx()->fullRange));
  }
  switch (id) {
    case PZC_PROP_COLOR_PRIMARIES:
      return PzcVAR(Colour()->primaries);
    case PZC_PROP_TRANSFER_CHARACTERISTICS:
      return PzcVAR(Colour()->transfer);
    case PZC_PROP_MATRIX_COEFFICIENTS:
      return PzcVAR(Colour()->matrix);
    default:
      return std::nullopt;
  }
}

}  // namespace vyr
