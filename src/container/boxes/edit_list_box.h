#pragma once

#include <cstdint>
#include <vector>

#include "container/byte_reader.h"

namespace vyr {

struct tagELST {
  uint32_t segmentDuration = 0;  // in the movie's time scale
  int32_t mediaTime = 0;         // in the track's time scale
  uint16_t rateInteger = 0;
  uint16_t rateFraction = 0;
};

// The first 'elst' of an 'edts' box; without one the list is empty.
class PzcEditListBox {
 public:
  // False when a time does not fit 32 bits.
  bool Init(ByteSpan edts);

  // Where the presentation starts in the media; 0 for an empty list.
  int32_t FirstMediaTime() const { return m_entries.empty() ? 0 : m_entries.front().mediaTime; }

 private:
  std::vector<tagELST> m_entries;
};

}  // namespace vyr
