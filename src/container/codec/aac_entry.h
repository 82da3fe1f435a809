#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "container/boxes/sample_description.h"

namespace vyr {

// A stored 'mp4a' sample entry, as a descriptor answers it for PZC_PROP_RAW.
class QnpAACEntry {
 public:
  // True when the entry has an 'esds' box.
  bool Parse(ByteSpan bytes);

  const tagPZC_STSD_S& Sound() const { return m_sound; }
  // The whole 'esds' box, header included.
  ByteSpan Esds() const { return m_esds; }

  // The first 'esds' box in a run of boxes or in their 'wave' boxes, cut to the bytes there are.
  static std::optional<ByteSpan> FindEsds(ByteSpan boxes);

 private:
  tagPZC_STSD_S m_sound;
  std::vector<uint8_t> m_esds;
};

}  // namespace vyr
