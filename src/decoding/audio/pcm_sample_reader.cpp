#include "decoding/audio/pcm_sample_reader.h"

#include <algorithm>

namespace vyr {

PcmSampleReader::PcmSampleReader(std::unique_ptr<PzcMediaDataHandler> track, size_t frameBytes)
    : m_track(std::move(track)),
      m_frameBytes(frameBytes),
      m_framesPerSample(std::max(m_track->GetMediaStreamInfo().GetConstantSampleDelta(0), 1u)) {}

bool PcmSampleReader::Read(int64_t start, std::span<uint8_t> destination) {
  const auto isInTrack = [&](uint64_t frame) {
    return frame / m_framesPerSample < m_track->GetSampleCount();
  };
  uint64_t frame = start;
  while (!destination.empty() && isInTrack(frame)) {
    const size_t bytes = ReadPart(frame, destination);
    if (bytes == 0) break;
    destination = destination.subspan(bytes);
    frame += bytes / m_frameBytes;
  }
  std::ranges::fill(destination, 0);
  return destination.empty() || !isInTrack(frame);
}

// Reads as much as lies in the record that holds the frame; answers the bytes, 0 for a failure.
size_t PcmSampleReader::ReadPart(uint64_t frame, std::span<uint8_t> destination) {
  const uint64_t sample = frame / m_framesPerSample;
  const uint64_t sampleBytes = m_framesPerSample * m_frameBytes;
  const auto record = m_track->GetMediaStreamInfo().GetSampleByNumber(sample);
  if (!record || sampleBytes > m_track->GetMaxSampleSize()) return 0;

  const size_t skipped = frame % m_framesPerSample * m_frameBytes;
  const auto whole = static_cast<uint32_t>(std::min(
      destination.size() / sampleBytes, record->firstSample + record->sampleCount - sample));
  if (skipped == 0 && whole > 0) {
    const size_t bytes = whole * sampleBytes;
    return m_track->ReadSamples(sample, whole, destination) == bytes ? bytes : 0;
  }

  m_packet.resize(sampleBytes);
  if (m_track->ReadSamples(sample, 1, m_packet) != sampleBytes) return 0;
  const size_t bytes = std::min(sampleBytes - skipped, destination.size());
  std::copy_n(m_packet.data() + skipped, bytes, destination.data());
  return bytes;
}

}  // namespace vyr
