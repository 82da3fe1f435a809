#include "standins/decoder/damage_tracker.h"

#include <algorithm>
#include <array>

namespace vyr::decoder {
namespace {

// As wide as the smallest block, and like nothing that a lens gives.
constexpr std::array<uint8_t, 8> kMark = {0x03, 0xFB, 0xA5, 0x5A, 0xFD, 0x11, 0x07, 0xE9};

}  // namespace

void DamageTracker::Reset() {
  const std::lock_guard lock(m_mutex);
  m_awaited.clear();
  m_marks.clear();
  m_firstDamaged = kNoUnit;
}

void DamageTracker::Await(int64_t unit) {
  const std::lock_guard lock(m_mutex);
  m_awaited.insert(unit);
}

void DamageTracker::NoteDamage(int64_t unit) {
  const std::lock_guard lock(m_mutex);
  m_firstDamaged = std::min(m_firstDamaged, unit);
}

void DamageTracker::MarkLastBlock(const AVFrame& picture) {
  const int rowBytes =
      av_image_get_linesize(static_cast<AVPixelFormat>(picture.format), picture.width, 0);
  uint8_t* const rowEnd =
      picture.data[0] + ptrdiff_t{picture.height - 1} * picture.linesize[0] + rowBytes;
  const uint8_t* const place = std::copy_backward(kMark.begin(), kMark.end(), rowEnd);
  const std::lock_guard lock(m_mutex);
  m_marks.push_back({picture.pts, Own(av_buffer_ref(picture.buf[0])), place});
}

bool DamageTracker::IsDamaged(const AVFrame& picture) {
  const std::lock_guard lock(m_mutex);
  // A picture comes out only when all units before its own are decoded.
  const auto isDecoded = [&](const Mark& mark) { return mark.unit <= picture.pts; };
  const bool unfinished = std::ranges::any_of(m_marks, [&](const Mark& mark) {
    return isDecoded(mark) && std::equal(kMark.begin(), kMark.end(), mark.place);
  });
  std::erase_if(m_marks, isDecoded);

  // Whatever was decoded before a key picture is shown before it, or was dropped without a word.
  m_awaited.erase(picture.pts);
  const bool dropped = picture.key_frame && !m_awaited.empty() && *m_awaited.begin() < picture.pts;

  const bool flagged = picture.decode_error_flags != 0 || (picture.flags & AV_FRAME_FLAG_CORRUPT);
  if (unfinished || dropped || flagged || picture.pts >= m_firstDamaged)
    m_firstDamaged = kEveryUnit;
  return m_firstDamaged == kEveryUnit;
}

}  // namespace vyr::decoder
