/*
 * Writes a WAV file as a header followed by blocks of interleaved float samples. The header comes
 * first and already holds the final sizes, so the samples written after it must add up to the
 * count it was given.
 */
#include "tools/vyr_host/output/wav.h"

#include <stdexcept>

namespace vyr::host_tool {
namespace {

struct WavHeader {
  char riff[4] = {'R', 'I', 'F', 'F'};
  uint32_t riffSize;
  char waveAndFormat[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
  uint32_t formatSize = 16;
  uint16_t formatTag = 3;  // IEEE floating point
  uint16_t channels;
  uint32_t sampleRate;
  uint32_t bytesPerSecond;
  uint16_t blockBytes;
  uint16_t sampleBits = 32;
  char data[4] = {'d', 'a', 't', 'a'};
  uint32_t dataSize;
};
// The header is written as it lies in memory, so padding between fields would spoil the file.
static_assert(sizeof(WavHeader) == 44);

}  // namespace

void WriteWavHeader(OutputFile& file, uint16_t channels, uint32_t sampleRate, int64_t samples) {
  constexpr uint32_t kAfterRiffSize = sizeof(WavHeader) - offsetof(WavHeader, waveAndFormat);
  const uint16_t blockBytes = channels * sizeof(float);
  // Dividing the limit avoids an overflow in the product. Two channels make blocks of 8 bytes, and
  // (4294967295 - 36) / 8 allows 536870907 samples. There must be at least one channel.
  if (samples > (UINT32_MAX - kAfterRiffSize) / blockBytes) {
    throw std::runtime_error("the audio is too long for one WAV file: use --start and --count");
  }
  const uint32_t dataSize = samples * blockBytes;
  const WavHeader header = {.riffSize = kAfterRiffSize + dataSize,
                            .channels = channels,
                            .sampleRate = sampleRate,
                            .bytesPerSecond = sampleRate * blockBytes,
                            .blockBytes = blockBytes,
                            .dataSize = dataSize};
  file.WriteNumbers(std::span(&header, 1));
}

void WriteWavSamples(OutputFile& file, const editor::AudioChannels& channels) {
  std::vector<float> interleaved;
  // The first channel sets the length, so there must be one, and the others must be no shorter.
  // Stereo comes out as left 0, right 0, left 1, right 1.
  for (size_t i = 0; i < channels.front().size(); ++i) {
    for (const auto& channel : channels) interleaved.push_back(channel[i]);
  }
  file.WriteNumbers<float>(interleaved);
}

}  // namespace vyr::host_tool
