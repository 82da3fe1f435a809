/*
 * Converts frames to planar 4:2:2 samples or to packed 8-bit RGB. YUY2 and v210 both pass through
 * ForEachPair, which hands on two pixels with their shared chroma, so the code behind it need not
 * know the packing. Frames in xrgb take a path of their own, into RGB alone.
 */
#include "tools/vyr_host/output/unpack.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace vyr::host_tool {
namespace {

constexpr size_t kPairSamples = 4;
constexpr size_t kV210WordSamples = 3;

struct PixelPair {
  uint16_t y[2], cb, cr;
};

// A v210 row is a run of Cb, Y0, Cr, Y1, three samples to a 32-bit word.
void UnpackV210Row(const uint8_t* row, std::span<uint16_t> samples) {
  constexpr int kSampleBits = 10;
  constexpr uint32_t kSampleMask = (1 << kSampleBits) - 1;
  // Every word fills three samples, so the size of the span must be a multiple of three. The first
  // sample lies in the lowest ten bits.
  for (size_t at = 0; at < samples.size(); at += kV210WordSamples, row += sizeof(uint32_t)) {
    uint32_t word;
    std::memcpy(&word, row, sizeof word);
    for (size_t i = 0; i < kV210WordSamples; ++i) {
      samples[at + i] = word >> (i * kSampleBits) & kSampleMask;
    }
  }
}

class YCbCrToRgb {
 public:
  explicit YCbCrToRgb(const ColorProfileRecord& colour) {
    constexpr int32_t kBt470 = 5, kBt601 = 6, kBt2020 = 9;  // Matrix codes; any other is BT.709.
    if (colour.matrix == kBt470 || colour.matrix == kBt601) m_weights = {0.299f, 0.114f};
    if (colour.matrix == kBt2020) m_weights = {0.2627f, 0.0593f};

    // Levels are defined for 8 bits and scaled up, so bitDepth must be at least 8. For limited
    // range in 10 bits, unit is 4, black 64 and the luma gain 255 / 876, which takes white at 940
    // to 255.
    const float unit = 1 << (colour.bitDepth - 8);
    const float peak = 256 * unit - 1;
    m_black = colour.fullRange ? 0 : 16 * unit;
    m_neutral = 128 * unit;
    m_lumaGain = 255 / (colour.fullRange ? peak : 219 * unit);
    m_chromaGain = 255 / (colour.fullRange ? peak : 224 * unit);
  }

  void Append(std::vector<uint8_t>& rgb, uint16_t luma, uint16_t cb, uint16_t cr) const {
    const auto [kr, kb] = m_weights;
    const float y = (luma - m_black) * m_lumaGain;
    const float r = y + 2 * (1 - kr) * (cr - m_neutral) * m_chromaGain;
    const float b = y + 2 * (1 - kb) * (cb - m_neutral) * m_chromaGain;
    // Luma is the weighted sum of red, green and blue, so green is what remains of it once the
    // other two are known.
    const float g = (y - kr * r - kb * b) / (1 - kr - kb);
    // The conversion to a byte cuts off the fraction, so adding 0.5 rounds. Clamping must come
    // first, because some YCbCr values lie outside RGB.
    for (const float value : {r, g, b}) rgb.push_back(std::clamp(value + 0.5f, 0.0f, 255.0f));
  }

 private:
  struct {
    float red, blue;
  } m_weights = {0.2126f, 0.0722f};
  float m_black, m_neutral, m_lumaGain, m_chromaGain;
};

// These frames hold the bottom row first, so the rows are taken from the last to the first. The
// first of each four bytes is skipped.
void AppendXrgb(std::vector<uint8_t>& rgb, const OpaqueHostFrame& frame) {
  for (int32_t y = frame.format.height - 1; y >= 0; --y) {
    const uint8_t* pixel = frame.Row(y);
    for (int32_t x = 0; x < frame.format.width; ++x, pixel += 4)
      rgb.insert(rgb.end(), pixel + 1, pixel + 4);
  }
}

// Both call `visit` with every pixel pair of a frame, in reading order.
void ForEachYuy2Pair(const OpaqueHostFrame& frame, auto visit) {
  const size_t pairs = frame.format.width / 2;
  for (int32_t y = 0; y < frame.format.height; ++y) {
    const uint8_t* row = frame.Row(y);
    for (size_t at = 0; at < pairs * kPairSamples; at += kPairSamples) {
      visit(PixelPair{.y = {row[at], row[at + 2]}, .cb = row[at + 1], .cr = row[at + 3]});
    }
  }
}

void ForEachV210Pair(const OpaqueHostFrame& frame, auto visit) {
  const size_t samples = frame.format.width / 2 * kPairSamples;
  // Rounded up to whole words: a width of 1928 has 3856 samples, which need 1286 words or 3858
  // samples. The loop below stops at 3856, so the two spare ones are not visited.
  std::vector<uint16_t> row((samples + kV210WordSamples - 1) / kV210WordSamples * kV210WordSamples);
  for (int32_t y = 0; y < frame.format.height; ++y) {
    UnpackV210Row(frame.Row(y), row);
    for (size_t at = 0; at < samples; at += kPairSamples) {
      visit(PixelPair{.y = {row[at + 1], row[at + 3]}, .cb = row[at], .cr = row[at + 2]});
    }
  }
}

// Whatever is not YUY2 is read as v210, so xrgb must be turned away earlier, as ToRgb24 does.
void ForEachPair(const OpaqueHostFrame& frame, auto visit) {
  if (frame.format.pixelFormat == HostPixelFormat::kYuy2) {
    ForEachYuy2Pair(frame, visit);
  } else {
    ForEachV210Pair(frame, visit);
  }
}

}  // namespace

template <typename Sample>
void ToPlanar422(const OpaqueHostFrame& frame, std::vector<Sample>& planes) {
  const size_t pairs = size_t(frame.format.width / 2) * frame.format.height;
  // For 1920x960 there are 921600 pairs: Cb starts at sample 1843200, Cr at 2764800, and the total
  // is 3686400. Sample must be wide enough for the frame's depth, or high bits are lost.
  planes.resize(kPairSamples * pairs);
  Sample* y = planes.data();
  Sample* cb = y + 2 * pairs;
  Sample* cr = cb + pairs;
  ForEachPair(frame, [y, cb, cr](const PixelPair& pair) mutable {
    *y++ = pair.y[0];
    *y++ = pair.y[1];
    *cb++ = pair.cb;
    *cr++ = pair.cr;
  });
}
// The header only declares the template, so the sample types that other files use must be
// instantiated here.
template void ToPlanar422(const OpaqueHostFrame&, std::vector<uint8_t>&);
template void ToPlanar422(const OpaqueHostFrame&, std::vector<uint16_t>&);

std::vector<uint8_t> ToRgb24(const OpaqueHostFrame& frame, const ColorProfileRecord& colour) {
  std::vector<uint8_t> rgb;
  rgb.reserve(size_t{3} * frame.format.width * frame.format.height);
  if (frame.format.pixelFormat == HostPixelFormat::kXrgb8) {
    AppendXrgb(rgb, frame);
    return rgb;
  }
  const YCbCrToRgb converter(colour);
  ForEachPair(frame, [&](const PixelPair& pair) {
    for (const uint16_t luma : pair.y) converter.Append(rgb, luma, pair.cb, pair.cr);
  });
  return rgb;
}

}  // namespace vyr::host_tool
