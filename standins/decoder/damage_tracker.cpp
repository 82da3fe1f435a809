#include "standins/decoder/damage_tracker.h"

namespace vyr::decoder {

void DamageTracker::Reset() {
  m_awaited.clear();
  m_firstConcealed = kNoUnit;
  m_damaged = false;
}

void DamageTracker::NoteConcealment(int64_t unit) {
  int64_t first = m_firstConcealed;
  while (unit < first && !m_firstConcealed.compare_exchange_weak(first, unit)) {
  }
}

bool DamageTracker::IsDamaged(const AVFrame& picture) {
  m_awaited.erase(picture.pts);
  // Whatever was decoded before a key picture is shown before it, or was dropped without a word.
  const bool dropped = picture.key_frame && !m_awaited.empty() && *m_awaited.begin() < picture.pts;
  m_damaged = m_damaged || dropped || picture.pts >= m_firstConcealed ||
              picture.decode_error_flags != 0 || (picture.flags & AV_FRAME_FLAG_CORRUPT) != 0;
  return m_damaged;
}

}  // namespace vyr::decoder
