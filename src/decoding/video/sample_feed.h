#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "container/media_data_handler.h"
#include "decoding/video/annex_b.h"
#include "decoding/video/frame_order.h"

namespace vyr {

// A track's samples from a group's start on, as the byte stream that a decoder takes. The stream
// holds the group's first frame and each one after it, and ends before any sample that is unusable,
// so that counting a decoder's pictures tells which frame each of them is.
class SampleFeed {
 public:
  // `data` must outlive the feed.
  SampleFeed(PzcMediaDataHandler& data, VideoCodec codec, std::vector<uint8_t> parameterSets);

  const FrameOrder& Order() const { return m_order; }

  // Leaves the parameter sets and the group's first sample pending.
  void Restart(GroupStart group);

  // The bytes that were read but not yet consumed.
  std::span<const uint8_t> Pending() const { return m_pending; }
  void Consume(size_t count) { m_pending = m_pending.subspan(count); }

  // Reads the next sample behind them; false at the stream's end and when there is no room.
  bool ReadNext();

  // The first frame that the stream lacks, as far as it has been read.
  int64_t EndFrame() const { return m_endFrame; }

  // Whether the index says that the stream's picture of that number is another frame than `frame`.
  bool IsMisplaced(int64_t decodeNumber, int64_t frame) const;

 private:
  void EndBefore(int64_t frame);

  PzcMediaDataHandler& m_data;
  const VideoCodec m_codec;
  const std::vector<uint8_t> m_parameterSets;
  const FrameOrder m_order;
  const size_t m_largestSample;
  const size_t m_bufferSize;
  const std::unique_ptr<uint8_t[]> m_buffer;

  std::span<const uint8_t> m_pending;
  int64_t m_nextSample = 0;
  int64_t m_firstFrame = 0;
  int64_t m_endFrame = 0;
  std::vector<int64_t> m_framesRead;  // since the restart
};

}  // namespace vyr
