#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/large_block.h"

namespace vyr {

// An owned block of bytes. Copies are deep. Nothing throws: a buffer whose block could not be
// allocated is empty. Blocks of 4 GiB or more are refused.
class HeapBuffer {
 public:
  HeapBuffer() = default;
  HeapBuffer(const HeapBuffer& other) noexcept;
  HeapBuffer(HeapBuffer&& other) noexcept;
  HeapBuffer& operator=(const HeapBuffer& other) noexcept;
  HeapBuffer& operator=(HeapBuffer&& other) noexcept;

  // Replaces the block with an uninitialised one and returns it; null for size 0 or on failure.
  uint8_t* Allocate(uint64_t size) noexcept;

  // Replaces the block with a copy of the bytes; (null, 0) empties the buffer. A pointer without
  // a size, or a size without a pointer, fails and changes nothing.
  bool Assign(const void* bytes, uint64_t size) noexcept;

  void Release() noexcept;

  uint8_t* data() { return m_data.get(); }
  const uint8_t* data() const { return m_data.get(); }
  size_t size() const { return m_size; }
  bool empty() const { return m_size == 0; }
  std::span<uint8_t> Bytes() { return {data(), m_size}; }
  std::span<const uint8_t> Bytes() const { return {data(), m_size}; }

 private:
  platform::LargeBlock m_data;  // a whole still may lie here
  size_t m_size = 0;
};

}  // namespace vyr
