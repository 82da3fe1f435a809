#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "container/boxes/box_cursor.h"
#include "container/boxes/sample_description.h"

namespace vyr {

// A NAL unit as stored, without start code or length.
using NalUnit = std::vector<uint8_t>;

// A 'colr' box.
struct ColourDescription {
  FourCC colourType = 0;
  uint16_t primaries = 0;
  uint16_t transfer = 0;
  uint16_t matrix = 0;
  bool fullRange = false;  // only an 'nclx' box can set it
};

// What 'avc1' and 'hvc1' entries share. It keeps no link to the bytes it was made from.
class CodedVideoEntry {
 public:
  // False unless the bytes held a whole entry of the right format; nothing else is set then.
  bool IsRead() const { return m_visual.has_value(); }
  const std::optional<tagPZC_STSD_V>& Visual() const { return m_visual; }
  // The last 'colr' box of colour type 'nclx'.
  const std::optional<ColourDescription>& Nclx() const { return m_nclx; }

 protected:
  // Reads the fixed part and the colour boxes, and answers a walk over all children.
  PzcBoxCursor ReadEntry(ByteSpan bytes, FourCC format);
  const std::optional<ColourDescription>& LastColourBox() const { return m_lastColourBox; }

 private:
  std::optional<tagPZC_STSD_V> m_visual;
  std::optional<ColourDescription> m_nclx;
  std::optional<ColourDescription> m_lastColourBox;
};

}  // namespace vyr
