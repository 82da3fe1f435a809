/*
 * Unpacks integer PCM of either byte order into one float buffer per channel. The public functions
 * only choose sample width, byte order and layout as template arguments. ConvertToFloat checks the
 * sizes and walks the channels, and ReadSample rebuilds each value.
 */
#include "host/clip/sample_converters.h"

#include <algorithm>
#include <bit>

namespace vyr {
namespace {

enum class Layout { kInterleaved, kPlanar };

template <size_t kBytes, std::endian kOrder>
float ReadSample(const uint8_t* bytes) {
  const auto byteOfRank = [bytes](size_t rank) {
    return bytes[kOrder == std::endian::big ? rank : kBytes - 1 - rank];
  };
  // Only the most significant byte is signed; the others are added as unsigned. Big-endian FF 38
  // gives -1 * 256 + 56 = -200.
  int32_t value = static_cast<int8_t>(byteOfRank(0));
  for (size_t rank = 1; rank < kBytes; ++rank) value = value * 256 + byteOfRank(rank);

  constexpr double kLargest = (1 << (8 * kBytes - 1)) - 1;
  return static_cast<float>(value / kLargest);
}

template <size_t kBytes, std::endian kOrder, Layout kLayout>
bool ConvertToFloat(std::span<const uint8_t> bytes, size_t count,
                    std::span<float* const> channels) {
  // Both checks precede the first write, so a refusal leaves the buffers untouched.
  if (bytes.size() < count * channels.size() * kBytes) return false;
  if (std::ranges::count(channels, nullptr) > 0) return false;

  // With two interleaved 16-bit channels the steps are 4 and 2, so sample 3 of channel 1 starts at
  // byte 14. Planar tracks must be exactly `count` samples long, as channelStep is derived from
  // it.
  const size_t sampleStep = kBytes * (kLayout == Layout::kPlanar ? 1 : channels.size());
  const size_t channelStep = kBytes * (kLayout == Layout::kPlanar ? count : 1);
  for (size_t channel = 0; channel < channels.size(); ++channel) {
    for (size_t i = 0; i < count; ++i) {
      channels[channel][i] =
          ReadSample<kBytes, kOrder>(&bytes[channel * channelStep + i * sampleStep]);
    }
  }
  return true;
}

}  // namespace

bool ConvertPCM16BEStereoToFloat(std::span<const uint8_t> bytes, size_t count,
                                 std::span<float* const> channels) {
  return ConvertToFloat<2, std::endian::big, Layout::kInterleaved>(bytes, count, channels);
}

bool ConvertPCM16LEStereoToFloat(std::span<const uint8_t> bytes, size_t count,
                                 std::span<float* const> channels) {
  return ConvertToFloat<2, std::endian::little, Layout::kInterleaved>(bytes, count, channels);
}

bool ConvertPCM16BEToFloat(std::span<const uint8_t> bytes, size_t count,
                           std::span<float* const> channels) {
  return ConvertToFloat<2, std::endian::big, Layout::kPlanar>(bytes, count, channels);
}

bool ConvertPCM24BEToFloat(std::span<const uint8_t> bytes, size_t count,
                           std::span<float* const> channels) {
  return ConvertToFloat<3, std::endian::big, Layout::kPlanar>(bytes, count, channels);
}

}  // namespace vyr
