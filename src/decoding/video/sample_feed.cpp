#include "decoding/video/sample_feed.h"

#include <algorithm>
#include <cstring>

namespace vyr {
namespace {

// More than any picture takes uncompressed; a larger sample is a fault of the index.
constexpr size_t kLargestPlausibleSample = size_t{256} << 20;

}  // namespace

SampleFeed::SampleFeed(PzcMediaDataHandler& data, VideoCodec codec,
                       std::vector<uint8_t> parameterSets)
    : m_data(data),
      m_codec(codec),
      m_parameterSets(std::move(parameterSets)),
      m_order(data.GetMediaStreamInfo()),
      m_largestSample(std::min<size_t>(data.GetMaxSampleSize(), kLargestPlausibleSample)),
      m_bufferSize(m_parameterSets.size() + 2 * m_largestSample),
      m_buffer(std::make_unique_for_overwrite<uint8_t[]>(m_bufferSize)) {}

void SampleFeed::Restart(GroupStart group) {
  m_pending = m_parameterSets;
  m_nextSample = group.sample;
  m_firstFrame = group.frame;
  m_endFrame = m_order.Count();
  m_framesRead.clear();
  ReadNext();
}

bool SampleFeed::ReadNext() {
  // A decoder may or may not show the frames that lead an open group, so it never sees them.
  while (m_nextSample < m_order.Count() && m_order.FrameOf(m_nextSample) < m_firstFrame) {
    ++m_nextSample;
  }
  const size_t kept = m_pending.size();
  if (m_nextSample == m_order.Count() || kept + m_largestSample > m_bufferSize) return false;

  std::memmove(m_buffer.get(), m_pending.data(), kept);
  m_pending = {m_buffer.get(), kept};
  const std::span room(m_buffer.get() + kept, m_largestSample);
  const auto read = m_data.ReadSample(m_nextSample, room);
  const auto picture = read ? RewriteStartCodes(room.first(*read), m_codec) : std::nullopt;
  if (!picture) {
    EndBefore(m_order.FirstFrameFrom(m_nextSample));
    return false;
  }
  if (picture->needsEarlierGroup && m_framesRead.size() == 1) {
    // The index does not know that this frame leads the group, and so misnumbers all of the group.
    EndBefore(m_firstFrame);
    return false;
  }
  m_pending = {m_buffer.get(), kept + picture->size};
  m_framesRead.push_back(m_order.FrameOf(m_nextSample++));
  return true;
}

bool SampleFeed::IsMisplaced(int64_t decodeNumber, int64_t frame) const {
  if (!m_order.IsReordered()) return false;
  return decodeNumber < 0 || decodeNumber >= std::ssize(m_framesRead) ||
         m_framesRead[decodeNumber] != frame;
}

void SampleFeed::EndBefore(int64_t frame) {
  m_endFrame = frame;
  m_nextSample = m_order.Count();
}

}  // namespace vyr
