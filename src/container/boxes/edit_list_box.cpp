/*
 * Reads the edit list of a track, treating a missing list as valid.
 */
#include "container/boxes/edit_list_box.h"

#include <algorithm>

#include "container/boxes/timed_box_reader.h"

namespace vyr {

bool PzcEditListBox::Init(ByteSpan edts) {
  const auto list = PzcBoxCursor(edts).Find(BoxCode("elst"));
  if (!list) return true;

  TimedBoxReader reader(*list);
  const uint32_t claimed = reader.U32();
  const size_t entrySize = 2 * reader.TimeSize() + 2 * sizeof(uint16_t);
  // The bytes present limit the claimed count: with 4-byte times an entry takes 12 bytes, so 30
  // bytes give 2 entries.
  m_entries.resize(std::min<size_t>(claimed, reader.Remaining() / entrySize));
  for (tagELST& entry : m_entries) {
    entry = {.segmentDuration = reader.Time(),
             .mediaTime = reader.SignedTime(),
             .rateInteger = reader.U16(),
             .rateFraction = reader.U16()};
  }
  return reader.TimesFit();
}

}  // namespace vyr
