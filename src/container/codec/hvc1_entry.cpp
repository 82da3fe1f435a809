/*
 * Reads the HEVC configuration out of a sample entry. The constructor walks the entry's child
 * boxes and hands each 'hvcC' body to ReadConfiguration, which unpacks the fixed fields and then
 * the unit arrays, with ListFor choosing where an array's units go. Without such a box the
 * configuration stays empty.
 */
#include "container/codec/hvc1_entry.h"

#include "container/codes.h"

namespace vyr {
namespace {

// Null for a kind of unit that is not kept.
std::vector<NalUnit>* ListFor(uint8_t nalUnitType, HevcConfiguration& configuration) {
  enum NalUnitType : uint8_t { kVps = 32, kSps = 33, kPps = 34 };
  switch (nalUnitType) {
    case kVps:
      return &configuration.vps;
    case kSps:
      return &configuration.sps;
    case kPps:
      return &configuration.pps;
    default:
      return nullptr;
  }
}

void ReadUnitArray(ByteReader& box, HevcConfiguration& configuration) {
  std::vector<NalUnit>* list = ListFor(box.U8() & 0x3F, configuration);
  for (uint16_t left = box.U16(); left > 0; --left) {
    // Units of a kind that is not kept are still stepped over, so that `box` ends at the next
    // array. A length that overruns the box stops the reading before that unit is stored.
    const ByteSpan unit = box.Bytes(box.U16());
    if (!box.Ok()) return;
    if (list) list->push_back(CopyOf(unit));
  }
}

// Replaces the fields and adds to the lists.
void ReadConfiguration(ByteReader box, HevcConfiguration& configuration) {
  configuration.configurationVersion = box.U8();
  // Three fields share this byte: 0x21 gives profile space 0, tier 1 and profile 1.
  const uint8_t profile = box.U8();
  configuration.profileSpace = profile >> 6;
  configuration.tierFlag = profile >> 5 & 0x01;
  configuration.profileIdc = profile & 0x1F;
  box.CopyTo(configuration.profileCompatibilityFlags);
  box.CopyTo(configuration.constraintIndicatorFlags);
  configuration.levelIdc = box.U8();
  configuration.minSpatialSegmentationIdc = box.U16() & 0x0FFF;
  configuration.parallelismType = box.U8() & 0x03;
  configuration.chromaFormat = box.U8() & 0x03;
  configuration.bitDepthLumaMinus8 = box.U8() & 0x07;
  configuration.bitDepthChromaMinus8 = box.U8() & 0x07;
  configuration.averageFrameRate = box.U16();
  // For example, 0x0F means one temporal layer, nested ids and a lengthSizeMinusOne of 3, that is,
  // unit lengths of 4 bytes.
  const uint8_t timing = box.U8();
  configuration.constantFrameRate = timing >> 6;
  configuration.temporalLayerCount = timing >> 3 & 0x07;
  configuration.temporalIdNested = timing >> 2 & 0x01;
  configuration.lengthSizeMinusOne = timing & 0x03;
  configuration.arrayCount = box.U8();
  for (uint8_t i = 0; i < configuration.arrayCount && box.Ok(); ++i) {
    ReadUnitArray(box, configuration);
  }
}

}  // namespace

QnpHVC1Entry::QnpHVC1Entry(ByteSpan bytes) {
  PzcBoxCursor children = ReadEntry(bytes, kHevcFormat);
  while (const auto box = children.Find(BoxCode("hvcC"))) {
    // Created only once, so a second 'hvcC' box adds its units to those of the first.
    if (!m_configuration) m_configuration.emplace();
    ReadConfiguration(ByteReader(box->Body()), *m_configuration);
  }
}

}  // namespace vyr
