/*
 * Steps through boxes laid end to end by shrinking one remaining span. Find shares that span with
 * Next, so a search uses up what it passes.
 */
#include "container/boxes/box_cursor.h"

#include <algorithm>

namespace vyr {

std::optional<BoxView> PzcBoxCursor::Next() {
  ByteReader header(m_rest);
  size_t size = header.U32();
  const FourCC type = header.U32();
  if (m_overrun == Overrun::kCut) size = std::min(size, m_rest.size());
  if (size < kBoxHeaderSize || size > m_rest.size()) {
    // Emptying the span makes the end final, since no size is both at least 8 and at most 0.
    m_rest = {};
    return std::nullopt;
  }
  const BoxView child{type, m_rest.first(size)};
  m_rest = m_rest.subspan(size);
  return child;
}

std::optional<BoxView> PzcBoxCursor::Find(FourCC type) {
  while (const auto child = Next()) {
    if (child->type == type) return child;
  }
  return std::nullopt;
}

}  // namespace vyr
