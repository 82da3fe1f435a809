/*
 * Copies go through Assign and duplicate the bytes, while moves hand over the block and leave the
 * source empty. The size is set only along with a block, so a failed allocation shows as an empty
 * buffer.
 */
#include "clipinfo/heap_buffer.h"

#include <cstring>
#include <limits>
#include <utility>

namespace vyr {

HeapBuffer::HeapBuffer(const HeapBuffer& other) noexcept { Assign(other.data(), other.size()); }

HeapBuffer::HeapBuffer(HeapBuffer&& other) noexcept { *this = std::move(other); }

HeapBuffer& HeapBuffer::operator=(const HeapBuffer& other) noexcept {
  if (this != &other) Assign(other.data(), other.size());
  return *this;
}

HeapBuffer& HeapBuffer::operator=(HeapBuffer&& other) noexcept {
  // Moving a buffer onto itself keeps its contents, since exchange returns the block before it is
  // assigned back.
  m_data = std::exchange(other.m_data, nullptr);
  m_size = std::exchange(other.m_size, 0);
  return *this;
}

uint8_t* HeapBuffer::Allocate(uint64_t size) noexcept {
  Release();
  if (size == 0 || size > std::numeric_limits<uint32_t>::max()) return nullptr;
  m_data = platform::AllocateLargeBlock(size);
  if (m_data) m_size = size;
  return data();
}

bool HeapBuffer::Assign(const void* bytes, uint64_t size) noexcept {
  if ((bytes == nullptr) != (size == 0)) return false;
  // The old block outlives the copy, since the bytes may lie inside it.
  const HeapBuffer previous = std::move(*this);
  if (size == 0) return true;
  // By now the old contents are given up, so a failure here leaves the buffer empty.
  if (!Allocate(size)) return false;
  std::memcpy(data(), bytes, size);
  return true;
}

void HeapBuffer::Release() noexcept {
  m_data.reset();
  m_size = 0;
}

}  // namespace vyr
