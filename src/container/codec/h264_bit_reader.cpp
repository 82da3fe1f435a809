/*
 * Turns a NAL unit into bits and Exp-Golomb numbers. All reads go through NextBit, which alone
 * moves the position and steps over emulation-prevention bytes.
 */
#include "container/codec/h264_bit_reader.h"

namespace vyr::QnpParser {
namespace {

constexpr uint32_t kMaxBits = 32;
constexpr uint8_t kEmulationPreventionByte = 0x03;

}  // namespace

BitReader::BitReader(ByteSpan unit) : m_unit(unit) {
  while (!m_unit.empty() && m_unit.back() == 0) m_unit = m_unit.first(m_unit.size() - 1);
}

// The caller must check AtEnd() first.
uint32_t BitReader::NextBit() {
  const uint32_t bit = m_unit[m_byte] >> (7 - m_bit) & 1u;
  if (++m_bit < 8) return bit;
  m_bit = 0;
  ++m_byte;
  // Stored bytes 00 00 03 01 are read as 00 00 01.
  if (m_byte >= 2 && !AtEnd() && m_unit[m_byte] == kEmulationPreventionByte &&
      m_unit[m_byte - 1] == 0 && m_unit[m_byte - 2] == 0) {
    ++m_byte;
  }
  return bit;
}

uint32_t BitReader::ReadBits(uint32_t count) {
  if (count > kMaxBits) return 0;
  uint32_t value = 0;
  for (; count > 0 && !AtEnd(); --count) value = value << 1 | NextBit();
  return value;
}

uint32_t BitReader::ReadUE() {
  for (uint32_t zeros = 0; zeros < kMaxBits && !AtEnd(); ++zeros) {
    // For bits 00101 there are two zeros, so the answer is 3 plus the two bits 01, which is 4.
    if (NextBit() == 1) return (1u << zeros) - 1 + ReadBits(zeros);
  }
  return 0;
}

int32_t BitReader::ReadSE() {
  const uint32_t code = ReadUE();
  const auto magnitude = static_cast<int32_t>(code / 2 + code % 2);
  // Codes 1, 2, 3 and 4 give 1, -1, 2 and -2.
  return code % 2 == 1 ? magnitude : -magnitude;
}

bool BitReader::HasMoreData() const {
  if (AtEnd()) return false;
  // The next bit is taken for the stop bit. Since trailing zero bytes are gone, a further byte or
  // a set bit behind it means data.
  const uint32_t afterNextBit = 0x7Fu >> m_bit;
  return m_byte + 1 < m_unit.size() || (m_unit[m_byte] & afterNextBit) != 0;
}

}  // namespace vyr::QnpParser
