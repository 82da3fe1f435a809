// Reads the input as each kind of sample entry, and as a run of H.264 units.

#include "container/codec/aac_entry.h"
#include "container/codec/avc1_entry.h"
#include "container/codec/hvc1_entry.h"
#include "container/raw/pzaw_descriptor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vyr;
  const ByteSpan input(data, size);

  const QnpAVC1Entry avc(input);
  for (const uint32_t first :
       {PZC_PROP_AVC_PPS_FIELDS, PZC_PROP_VIDEO_HEIGHT, PZC_PROP_COLOR_PRIMARIES}) {
    for (uint32_t id = first; id < first + 8; ++id) avc.GetProperty(id);
  }
  const QnpHVC1Entry hevc(input);
  QnpAACEntry().Parse(input);

  if (PzvPZAWEntry raw; raw.Parse(input)) {
    for (uint32_t id = PZC_PROP_PZAW_ENTRY; id <= PZC_PROP_CMP1EXT_BIT_DEPTH_TRANSFORMATION; ++id) {
      raw.GetProperty(id, 0, input.back());
    }
  }

  // An entry hands over two units only; a slice header needs three.
  QnpParser::CH264 h264;
  for (ByteReader units(input); units.Remaining() > 0;) h264.ParseNalUnit(units.Bytes(units.U8()));
  return 0;
}
