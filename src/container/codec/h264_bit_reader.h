#pragma once

#include <cstddef>
#include <cstdint>

#include "container/byte_reader.h"

namespace vyr::QnpParser {

// Reads the bits of a NAL unit, most significant first, without its emulation-prevention bytes and
// trailing zero bytes.
class BitReader {
 public:
  explicit BitReader(ByteSpan unit);

  // 1 to 32 bits; any other count answers 0. Where the unit ends it answers the bits read so far.
  uint32_t ReadBits(uint32_t count);
  uint32_t ReadFlag() { return ReadBits(1); }
  // Exp-Golomb codes. One that never ends, or that is too long for 32 bits, answers 0.
  uint32_t ReadUE();
  int32_t ReadSE();

  bool AtEnd() const { return m_byte >= m_unit.size(); }
  // Whether anything but the stop bit and its padding remains.
  bool HasMoreData() const;

 private:
  uint32_t NextBit();

  ByteSpan m_unit;
  size_t m_byte = 0;
  uint32_t m_bit = 0;  // bits of the current byte already read
};

}  // namespace vyr::QnpParser
