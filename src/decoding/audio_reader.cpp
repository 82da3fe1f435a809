#include "decoding/audio_reader.h"

#include <limits>

#include "foundation/checked_size.h"

namespace vyr {

bool CAudioReader::Open(const PzcStreamInfo& recording, const AudioTrackFormat& format) {
  m_pcmTracks.clear();
  m_aacTrack.reset();
  m_frameBytes = size_t{format.bitsPerSample / 8} * format.channels;
  if (m_frameBytes == 0 || format.trackCount == 0 || format.trackCount > kMostSoundTracks)
    return false;

  std::vector<std::unique_ptr<PzcMediaDataHandler>> tracks;
  for (uint32_t i = 0; i < format.trackCount; ++i) {
    tracks.push_back(recording.GetMediaDataHandler(kFirstSoundStream + i, /*openAll=*/false));
    if (!tracks.back()) return false;
  }

  if (format.format == kAacFormat) return OpenAacTrack(std::move(tracks.front()));
  if (format.format != kIpcmFormat && format.format != kTwosFormat) return false;
  for (auto& track : tracks) m_pcmTracks.emplace_back(std::move(track), m_frameBytes);
  return true;
}

bool CAudioReader::OpenAacTrack(std::unique_ptr<PzcMediaDataHandler> track) {
  const auto description = track->GetMediaStreamInfo().GetDescriptor(0);
  const auto entry = description ? description->GetProperty(PZC_PROP_RAW) : std::nullopt;
  auto decoder = std::make_unique<HulAACAudioDecoderImpl>(CreateAACAudioDecoder());
  if (!entry || !decoder->Init(entry->GetBytes(), nullptr)) return false;
  m_aacTrack.emplace(std::move(track), std::move(decoder), m_frameBytes);
  return true;
}

bool CAudioReader::ReadSamples(int64_t start, int64_t count, std::span<uint8_t> destination) {
  if (start < 0 || count < 0 || count > std::numeric_limits<int64_t>::max() - start) return false;
  const auto trackBytes = CheckedProduct(count, m_frameBytes);
  if (!trackBytes) return false;
  return m_aacTrack ? ReadAACSamples(start, *trackBytes, destination)
                    : ReadPCMSamples(start, *trackBytes, destination);
}

bool CAudioReader::ReadPCMSamples(int64_t start, size_t trackBytes,
                                  std::span<uint8_t> destination) {
  if (m_pcmTracks.empty() || trackBytes > destination.size() / m_pcmTracks.size()) return false;
  bool allRead = true;
  for (size_t i = 0; i < m_pcmTracks.size(); ++i) {
    allRead &= m_pcmTracks[i].Read(start, destination.subspan(i * trackBytes, trackBytes));
  }
  return allRead;
}

bool CAudioReader::ReadAACSamples(int64_t start, size_t trackBytes,
                                  std::span<uint8_t> destination) {
  return trackBytes <= destination.size() && m_aacTrack->Read(start, destination.first(trackBytes));
}

}  // namespace vyr
