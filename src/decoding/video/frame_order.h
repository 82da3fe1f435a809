#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "container/media_stream_info.h"

namespace vyr {

// A place where decoding can start: a sync sample, and the frame that it holds.
struct GroupStart {
  int64_t sample = 0;
  int64_t frame = 0;
};

// How a track's samples, which are in decoding order, map to its frames in presentation order.
class FrameOrder {
 public:
  explicit FrameOrder(const PzcMediaStreamInfo& track);

  int64_t Count() const { return std::ssize(m_frameOfSample); }
  int64_t FrameOf(int64_t sample) const { return m_frameOfSample[sample]; }

  // False also for a track that leaves its composition times out.
  bool IsReordered() const { return m_isReordered; }

  // The earliest frame held by this sample or a later one.
  int64_t FirstFrameFrom(int64_t sample) const;

  // The last start whose own frame is not after `frame`. The frames that an open group shows
  // before its sync sample thus count to the group before, which they are predicted from.
  // Nothing for a frame outside the clip or before the first start.
  std::optional<GroupStart> GroupOf(int64_t frame) const;

 private:
  std::vector<int64_t> m_frameOfSample;
  std::vector<GroupStart> m_groups;
  bool m_isReordered = false;
};

}  // namespace vyr
