/*
 * Sorts a track's samples by composition time to number its frames, then notes the sync samples
 * where decoding can start.
 */
#include "decoding/video/frame_order.h"

#include <algorithm>

namespace vyr {

FrameOrder::FrameOrder(const PzcMediaStreamInfo& track) {
  std::vector<std::pair<int64_t, int64_t>> timeAndSample;
  std::vector<bool> isSync;
  for (int64_t sample = 0; const auto record = track.GetSampleByIndex(sample); ++sample) {
    timeAndSample.emplace_back(record->compositionTime, sample);
    isSync.push_back(record->isSync);
  }
  // Pairs compare by time, then by sample, so equal times keep decoding order.
  m_isReordered = !std::ranges::is_sorted(timeAndSample);
  std::ranges::sort(timeAndSample);
  m_frameOfSample.resize(timeAndSample.size());
  for (int64_t frame = 0; frame < Count(); ++frame) {
    m_frameOfSample[timeAndSample[frame].second] = frame;
  }

  // Starting at a sync sample would miss any earlier sample that is shown after it.
  int64_t latestFrame = -1;
  for (int64_t sample = 0; sample < Count(); ++sample) {
    const int64_t frame = FrameOf(sample);
    // With frames 0, 3, 1, 2, 6, 4, 5 and sync samples 0 and 4, the groups start at frames 0 and
    // 6. Start frames thus strictly rise, which GroupOf's binary search needs; frame 4 falls to
    // the first group.
    if (isSync[sample] && frame > latestFrame) m_groups.push_back({sample, frame});
    latestFrame = std::max(latestFrame, frame);
  }
}

int64_t FrameOrder::FirstFrameFrom(int64_t sample) const {
  // The sample must be below Count(), or there is no element to dereference.
  return *std::min_element(m_frameOfSample.begin() + sample, m_frameOfSample.end());
}

std::optional<GroupStart> FrameOrder::GroupOf(int64_t frame) const {
  const auto next = std::ranges::upper_bound(m_groups, frame, {}, &GroupStart::frame);
  if (frame >= Count() || next == m_groups.begin()) return std::nullopt;
  return *std::prev(next);
}

}  // namespace vyr
