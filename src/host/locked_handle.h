#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "abi/host_suites.h"

namespace vyr {

// The object in a block of the host's memory, which the host may move while it is not locked.
// Empty for a null handle.
template <class Content>
class LockedHandle {
 public:
  LockedHandle(const HostMemoryFunctions& memory, HostHandle handle)
      : m_memory(memory),
        m_handle(handle),
        m_content(handle ? static_cast<Content*>(memory.lockHandle(handle)) : nullptr) {}
  LockedHandle(const LockedHandle&) = delete;
  LockedHandle& operator=(const LockedHandle&) = delete;

  ~LockedHandle() {
    if (m_content) m_memory.unlockHandle(m_handle);
  }

  explicit operator bool() const { return m_content != nullptr; }
  Content* Get() const { return m_content; }
  Content& operator*() const { return *m_content; }
  Content* operator->() const { return m_content; }

 private:
  const HostMemoryFunctions& m_memory;
  HostHandle m_handle;
  Content* m_content;
};

// A new block of `size` bytes that starts with `content`; null when the host is out of memory.
template <class Content>
HostHandle NewHandleWith(const HostMemoryFunctions& memory, uint32_t size, Content content) {
  const HostHandle handle = memory.newHandle(size);
  if (const LockedHandle<Content> block(memory, handle); block) {
    std::construct_at(block.Get(), std::move(content));
    return handle;
  }
  if (handle) memory.disposeHandle(handle);
  return nullptr;
}

}  // namespace vyr
