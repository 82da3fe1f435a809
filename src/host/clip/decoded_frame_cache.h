#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <optional>

#include "host/clip/picture_buffer.h"

namespace vyr {

// A movie's most recently used decoded pictures, so that scrubbing does not decode them again.
// Buffers change hands instead of being copied, and an evicted one serves the next decode.
class DecodedFrameCache {
 public:
  static constexpr size_t kCapacity = 40;

  // The cache does not grow unless the system can still commit more than this.
  static constexpr uint64_t kLowMemoryBytes = uint64_t{3} << 30;

  // The frame's picture, valid until the next Add or Clear, or null. It counts as just used.
  const uint8_t* Find(int32_t frameIndex);

  // Takes `picture` over and leaves in its place an evicted buffer or none. When `freeBytes` is low
  // or unknown one more entry is evicted, and an empty cache leaves the picture with the caller.
  void Add(int32_t frameIndex, PictureBuffer& picture, std::optional<uint64_t> freeBytes);

  void Clear() { m_entries.clear(); }

 private:
  struct Entry {
    int32_t frameIndex;
    PictureBuffer picture;
  };

  PictureBuffer EvictOldest();

  std::list<Entry> m_entries;  // the least recently used first
};

}  // namespace vyr
