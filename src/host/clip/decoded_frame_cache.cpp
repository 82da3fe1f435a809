/*
 * Keeps pictures in a list ordered by use: Find moves a hit to the back, Add appends there, and
 * eviction takes from the front.
 */
#include "host/clip/decoded_frame_cache.h"

#include <algorithm>
#include <utility>

namespace vyr {

const uint8_t* DecodedFrameCache::Find(int32_t frameIndex) {
  const auto entry = std::ranges::find(m_entries, frameIndex, &Entry::frameIndex);
  if (entry == m_entries.end()) return nullptr;
  // Relinks the node without copying, so `entry` stays valid for the next line.
  m_entries.splice(m_entries.end(), m_entries, entry);
  return entry->picture.get();
}

void DecodedFrameCache::Add(int32_t frameIndex, PictureBuffer& picture,
                            std::optional<uint64_t> freeBytes) {
  PictureBuffer spare;
  if (m_entries.size() == kCapacity) spare = EvictOldest();
  // Unknown memory counts as none. A full cache then loses two entries and ends at 39; the first
  // evicted buffer is freed when `spare` is overwritten.
  if (freeBytes.value_or(0) <= kLowMemoryBytes) {
    if (m_entries.empty()) return;
    spare = EvictOldest();
  }
  m_entries.push_back({frameIndex, std::exchange(picture, std::move(spare))});
}

PictureBuffer DecodedFrameCache::EvictOldest() {
  PictureBuffer picture = std::move(m_entries.front().picture);
  m_entries.pop_front();
  return picture;
}

}  // namespace vyr
