#pragma once

#include <cstdint>
#include <utility>

#include "container/boxes/box_cursor.h"

namespace vyr {

// Reads the body of 'mvhd', 'tkhd', 'mdhd' or 'elst', whose times take 32 bits in version 0 and
// 64 bits in version 1. The parser keeps the times it uses in 32 bits either way.
class TimedBoxReader : public ByteReader {
 public:
  explicit TimedBoxReader(const BoxView& box) : ByteReader(box.Body()) {
    m_timeSize = U8() == 1 ? sizeof(uint64_t) : sizeof(uint32_t);
    m_flags = static_cast<uint32_t>(Unsigned(3));
  }

  uint32_t Flags() const { return m_flags; }
  size_t TimeSize() const { return m_timeSize; }

  // The creation and modification dates, which nothing uses. Seconds since 1904 outgrow 32 bits in
  // 2040, so a date of version 1 need not fit.
  void SkipDates() { Skip(2 * m_timeSize); }

  uint32_t Time() { return Narrow<uint32_t>(Unsigned(m_timeSize)); }
  int32_t SignedTime() {
    if (m_timeSize == sizeof(uint32_t)) return static_cast<int32_t>(U32());
    return Narrow<int32_t>(static_cast<int64_t>(U64()));
  }

  // False once a time did not fit 32 bits.
  bool TimesFit() const { return m_timesFit; }

 private:
  template <typename Narrower, typename Wider>
  Narrower Narrow(Wider time) {
    m_timesFit = m_timesFit && std::in_range<Narrower>(time);
    return static_cast<Narrower>(time);
  }

  size_t m_timeSize;
  uint32_t m_flags;
  bool m_timesFit = true;
};

}  // namespace vyr
