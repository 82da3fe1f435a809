#pragma once

#include <cstdint>
#include <limits>
#include <mutex>
#include <set>
#include <vector>

#include "standins/decoder/libav.h"

namespace vyr::decoder {

// Decides which pictures count as damaged; safe on any thread. Access units are numbered in
// decoding order, and a picture carries its unit's number as its pts.
//
// Damage lasts until Reset: later pictures may be predicted from a damaged one, and after a lost
// one the caller's count of pictures is wrong.
class DamageTracker {
 public:
  void Reset();

  // The unit is on its way into the decoder and should come out as a picture.
  void Await(int64_t unit);
  // The unit's picture will not be what was recorded.
  void NoteDamage(int64_t unit);
  // The decoder reported an error in the place of a picture.
  void NoteLoss() { NoteDamage(kEveryUnit); }

  // Writes a mark where decoding of a new picture ends. Garbled slice data soon reads as the end of
  // the slice, and the HEVC decoder then leaves the rest of the picture as it is without a word.
  void MarkLastBlock(const AVFrame& picture);

  // To be asked once for each picture, in the order in which they come out.
  bool IsDamaged(const AVFrame& picture);

 private:
  static constexpr int64_t kEveryUnit = std::numeric_limits<int64_t>::min();
  static constexpr int64_t kNoUnit = std::numeric_limits<int64_t>::max();

  struct Mark {
    int64_t unit;
    AvPtr<AVBufferRef> memory;
    const uint8_t* place;
  };

  std::mutex m_mutex;
  std::set<int64_t> m_awaited;
  std::vector<Mark> m_marks;
  int64_t m_firstDamaged = kNoUnit;
};

}  // namespace vyr::decoder
