#include "decoding/audio_reader.h"

#include <limits>

#include "decoding/audio/aac_sample_reader.h"
#include "decoding/audio/pcm_sample_reader.h"
#include "foundation/checked_size.h"

namespace vyr {
namespace {

constexpr uint32_t kFirstSoundStream = 1;
constexpr uint32_t kMostTracks = 4;

std::unique_ptr<SampleReader> OpenAacTrack(std::unique_ptr<PzcMediaDataHandler> track,
                                           size_t frameBytes) {
  const auto description = track->GetMediaStreamInfo().GetDescriptor(0);
  const auto entry = description ? description->GetProperty(PZC_PROP_RAW) : std::nullopt;
  auto decoder = std::make_unique<HulAACAudioDecoderImpl>(CreateAACAudioDecoder());
  if (!entry || !decoder->Init(entry->GetBytes(), nullptr)) return nullptr;
  return std::make_unique<AacSampleReader>(std::move(track), std::move(decoder), frameBytes);
}

}  // namespace

bool CAudioReader::Open(const PzcStreamInfo& recording, const AudioTrackFormat& format) {
  m_tracks.clear();
  m_frameBytes = size_t{format.bitsPerSample / 8} * format.channels;
  if (m_frameBytes == 0 || format.trackCount == 0 || format.trackCount > kMostTracks) return false;

  std::vector<std::unique_ptr<PzcMediaDataHandler>> tracks;
  for (uint32_t i = 0; i < format.trackCount; ++i) {
    tracks.push_back(recording.GetMediaDataHandler(kFirstSoundStream + i, /*openAll=*/false));
    if (!tracks.back()) return false;
  }

  if (format.format == kAacFormat) {
    auto reader = OpenAacTrack(std::move(tracks.front()), m_frameBytes);
    if (reader) m_tracks.push_back(std::move(reader));
  } else if (format.format == kIpcmFormat || format.format == kTwosFormat) {
    for (auto& track : tracks) {
      m_tracks.push_back(std::make_unique<PcmSampleReader>(std::move(track), m_frameBytes));
    }
  }
  return !m_tracks.empty();
}

bool CAudioReader::ReadSamples(int64_t start, int64_t count, std::span<uint8_t> destination) {
  if (start < 0 || count < 0 || count > std::numeric_limits<int64_t>::max() - start) return false;
  const auto bytes = CheckedProduct(count, m_frameBytes, m_tracks.size());
  if (m_tracks.empty() || !bytes || *bytes > destination.size()) return false;

  const size_t trackBytes = *bytes / m_tracks.size();
  bool allRead = true;
  for (size_t i = 0; i < m_tracks.size(); ++i) {
    allRead &= m_tracks[i]->Read(start, destination.subspan(i * trackBytes, trackBytes));
  }
  return allRead;
}

}  // namespace vyr
