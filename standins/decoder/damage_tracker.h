#pragma once

#include <atomic>
#include <cstdint>
#include <limits>
#include <set>

#include "standins/decoder/libav.h"

namespace vyr::decoder {

// Decides which pictures count as damaged. Access units are numbered in decoding order, and a
// picture carries its unit's number as its pts.
//
// Damage lasts until Reset: later pictures may be predicted from a damaged one, and after a lost
// one the caller's count of pictures is wrong.
class DamageTracker {
 public:
  void Reset();

  // The unit is on its way into the decoder and should come out as a picture.
  void Await(int64_t unit) { m_awaited.insert(unit); }
  // The decoder reported an error in the place of a picture.
  void NoteLoss() { m_damaged = true; }
  // The decoder covered up a part of the unit's picture. Safe on any thread.
  void NoteConcealment(int64_t unit);

  // To be asked once for each picture, in the order in which they come out.
  bool IsDamaged(const AVFrame& picture);

 private:
  static constexpr int64_t kNoUnit = std::numeric_limits<int64_t>::max();

  std::set<int64_t> m_awaited;
  std::atomic<int64_t> m_firstConcealed = kNoUnit;
  bool m_damaged = false;
};

}  // namespace vyr::decoder
