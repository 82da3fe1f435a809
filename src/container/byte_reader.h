#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vyr {

using ByteSpan = std::span<const uint8_t>;

enum class ByteOrder { kBigEndian, kLittleEndian };

// The `size` bytes at `offset`, or nothing unless all of them lie inside `bytes`.
inline std::optional<ByteSpan> Slice(ByteSpan bytes, uint64_t offset, uint64_t size) {
  if (offset > bytes.size() || size > bytes.size() - offset) return std::nullopt;
  return bytes.subspan(offset, size);
}

inline std::vector<uint8_t> CopyOf(ByteSpan bytes) { return {bytes.begin(), bytes.end()}; }

// Converts, in place, an array of numbers that take `numberSize` bytes each.
inline void ToHostOrder(std::span<uint8_t> numbers, size_t numberSize,
                        ByteOrder order = ByteOrder::kBigEndian) {
  static_assert(std::endian::native == std::endian::little);
  if (order == ByteOrder::kLittleEndian) return;
  for (; numbers.size() >= numberSize; numbers = numbers.subspan(numberSize)) {
    std::ranges::reverse(numbers.first(numberSize));
  }
}

// Reads numbers from untrusted bytes. A read that does not fit answers zero (or no bytes), uses up
// what remains and clears Ok(), so a parser may read a whole record and check once.
class ByteReader {
 public:
  explicit ByteReader(ByteSpan bytes, ByteOrder order = ByteOrder::kBigEndian)
      : m_rest(bytes), m_order(order) {}

  uint8_t U8() { return static_cast<uint8_t>(Unsigned(1)); }
  uint16_t U16() { return static_cast<uint16_t>(Unsigned(2)); }
  uint32_t U32() { return static_cast<uint32_t>(Unsigned(4)); }
  uint64_t U64() { return Unsigned(8); }

  // An unsigned number of at most 8 bytes.
  uint64_t Unsigned(size_t size) {
    const ByteSpan bytes = Bytes(size);
    uint64_t value = 0;
    if (m_order == ByteOrder::kBigEndian) {
      for (const uint8_t byte : bytes) value = value << 8 | byte;
    } else {
      for (size_t i = bytes.size(); i > 0; --i) value = value << 8 | bytes[i - 1];
    }
    return value;
  }

  ByteSpan Bytes(uint64_t size) {
    if (size > m_rest.size()) {
      m_rest = {};
      m_ok = false;
      return {};
    }
    const ByteSpan bytes = m_rest.first(size);
    m_rest = m_rest.subspan(size);
    return bytes;
  }

  // Fills `target`, or leaves it as it was.
  void CopyTo(std::span<uint8_t> target) {
    const ByteSpan bytes = Bytes(target.size());
    std::copy(bytes.begin(), bytes.end(), target.begin());
  }

  ByteReader& Skip(uint64_t size) {
    Bytes(size);
    return *this;
  }

  ByteSpan Rest() const { return m_rest; }
  size_t Remaining() const { return m_rest.size(); }
  bool Ok() const { return m_ok; }

 private:
  ByteSpan m_rest;
  ByteOrder m_order;
  bool m_ok = true;
};

}  // namespace vyr
