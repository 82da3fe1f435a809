#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/file.h"

namespace vyr {

// One file, open for reading while others may read and write it.
class PzcDataHandler {
 public:
  static std::optional<PzcDataHandler> Open(std::u16string_view path);

  // As it was when the file was opened.
  uint64_t Size() const { return m_size; }

  // Fills all of `buffer`, or fails.
  bool Read(uint64_t offset, std::span<uint8_t> buffer) const {
    return m_file.ReadAt(offset, buffer);
  }
  // The same into a new block, which is made only when the file is large enough for it.
  std::optional<std::vector<uint8_t>> ReadBlock(uint64_t offset, uint64_t size) const;

 private:
  PzcDataHandler(platform::File file, uint64_t size) : m_file(std::move(file)), m_size(size) {}

  platform::File m_file;
  uint64_t m_size;
};

}  // namespace vyr
