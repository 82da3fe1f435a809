#include "decoding/audio/aac_sample_reader.h"

#include <algorithm>
#include <utility>

namespace vyr {
namespace {

// A decoder may take this many access units for one output, and later give as many at once.
constexpr int kMostUnitsPerOutput = 4;
// Far more than the 768 bytes a channel that AAC allows.
constexpr size_t kLargestPlausibleUnit = 64 << 10;

}  // namespace

AacSampleReader::AacSampleReader(std::unique_ptr<PzcMediaDataHandler> track,
                                 std::unique_ptr<HulAACAudioDecoder> decoder, size_t frameBytes)
    : m_track(std::move(track)),
      m_decoder(std::move(decoder)),
      m_frameBytes(frameBytes),
      m_accessUnit(std::min<size_t>(m_track->GetMaxSampleSize(), kLargestPlausibleUnit)),
      m_decoded(kMostUnitsPerOutput * kSamplesPerAccessUnit * frameBytes) {}

bool AacSampleReader::Read(int64_t start, std::span<uint8_t> destination) {
  const int64_t end = start + static_cast<int64_t>(destination.size() / m_frameBytes);
  if (std::exchange(m_expectedStart, std::nullopt) != start && !Seek(start)) return false;
  while (!destination.empty()) {
    if (m_unread.empty() && !Refill()) return false;
    if (m_unread.empty()) break;
    const size_t skipped = std::min(m_bytesToSkip, m_unread.size());
    const size_t copied = std::min(m_unread.size() - skipped, destination.size());
    std::ranges::copy(m_unread.subspan(skipped, copied), destination.begin());
    m_bytesToSkip -= skipped;
    m_unread = m_unread.subspan(skipped + copied);
    destination = destination.subspan(copied);
  }
  std::ranges::fill(destination, 0);
  m_expectedStart = end;
  return true;
}

// An access unit overlaps the one before it, so decoding starts one early.
bool AacSampleReader::Seek(int64_t start) {
  const int64_t firstUnit = std::max<int64_t>(start / kSamplesPerAccessUnit - 1, 0);
  m_firstUnit = m_nextUnit = firstUnit;
  m_bytesToSkip = (start - firstUnit * kSamplesPerAccessUnit) * m_frameBytes;
  m_unread = {};
  return m_decoder->Flush();
}

// Succeeds with nothing unread only at the track's end.
bool AacSampleReader::Refill() {
  const uint64_t unitCount = m_track->GetMediaStreamInfo().GetSampleRecordCount();
  for (int attempt = 0; attempt < kMostUnitsPerOutput; ++attempt) {
    const bool draining = m_nextUnit >= unitCount;
    const auto size = draining ? 0 : m_track->ReadSample(m_nextUnit++, m_accessUnit);
    if (!size) return false;
    const auto written = m_decoder->Decode(0, {m_accessUnit.data(), *size}, m_decoded);
    if (!written) return false;
    m_unread = {m_decoded.data(), *written};
    if (draining) return true;
    if (*written > 0) {
      m_decoderIsPrompt |= m_nextUnit == m_firstUnit + 1;
      return true;
    }
    // The unit was dropped without a word; going on would bring all later sound too early.
    if (m_decoderIsPrompt) return false;
  }
  return false;
}

}  // namespace vyr
