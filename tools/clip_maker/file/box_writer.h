#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace vyr::clip_maker {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

// Appends big-endian fields to a growing block of bytes.
class ByteWriter {
 public:
  ByteWriter& U8(uint64_t value) { return Number(value, 1); }
  ByteWriter& U16(uint64_t value) { return Number(value, 2); }
  ByteWriter& U32(uint64_t value) { return Number(value, 4); }
  ByteWriter& U64(uint64_t value) { return Number(value, 8); }

  // The low `size` bytes of the value.
  ByteWriter& Number(uint64_t value, size_t size);
  ByteWriter& Zeros(size_t count);
  ByteWriter& Add(ByteView bytes);

  // The characters alone, without a terminating zero.
  ByteWriter& Text(std::string_view text);
  // The text, cut or filled up with zeros to `size` bytes.
  ByteWriter& Text(std::string_view text, size_t size);

  // A box of the ISO base media format: size, four-character type, payload.
  ByteWriter& Box(std::string_view type, ByteView payload);
  // A box whose payload follows a word of version (top byte) and flags.
  ByteWriter& FullBox(std::string_view type, ByteView payload, uint32_t versionAndFlags = 0);

  size_t Size() const { return m_bytes.size(); }
  operator ByteView() const { return m_bytes; }
  Bytes Take() { return std::move(m_bytes); }

 private:
  Bytes m_bytes;
};

}  // namespace vyr::clip_maker
