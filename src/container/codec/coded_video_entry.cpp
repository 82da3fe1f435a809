/*
 * Checks that the bytes hold a whole visual entry of the expected format, then keeps its fixed
 * part and colour boxes. The derived entry gets a walk over the same children to look for its own
 * boxes.
 */
#include "container/codec/coded_video_entry.h"

namespace vyr {
namespace {

constexpr FourCC kNclx = BoxCode("nclx");

ColourDescription ReadColourBox(ByteReader body) {
  constexpr uint8_t kFullRangeFlag = 0x80;
  ColourDescription colour{.colourType = body.U32(),
                           .primaries = body.U16(),
                           .transfer = body.U16(),
                           .matrix = body.U16()};
  // The type is tested first, so the flag byte is read only from an 'nclx' box.
  colour.fullRange = colour.colourType == kNclx && (body.U8() & kFullRangeFlag) != 0;
  return colour;
}

}  // namespace

PzcBoxCursor CodedVideoEntry::ReadEntry(ByteSpan bytes, FourCC format) {
  const tagPZC_STSD_V visual = ReadVisualEntry(bytes);
  if (bytes.size() < tagPZC_STSD_V::kStoredSize || bytes.size() < visual.size ||
      visual.format != format) {
    return PzcBoxCursor(ByteSpan());
  }
  m_visual = visual;

  const PzcBoxCursor children(bytes.first(visual.size), tagPZC_STSD_V::kStoredSize);
  // The loop moves a copy, which leaves `children` at the first child for the caller.
  for (PzcBoxCursor walk = children; const auto box = walk.Find(BoxCode("colr"));) {
    m_lastColourBox = ReadColourBox(ByteReader(box->Body()));
    if (m_lastColourBox->colourType == kNclx) m_nclx = m_lastColourBox;
  }
  return children;
}

}  // namespace vyr
