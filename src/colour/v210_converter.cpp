#include "colour/v210_converter.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace vyr {
namespace {

constexpr size_t kGroupPixels = 6;
constexpr size_t kV210GroupBytes = 16;
constexpr size_t kV216GroupBytes = kGroupPixels * kV216PixelBytes;

// The two halves of a group (six samples, two words), worked on side by side.
using Halves [[gnu::vector_size(kV210GroupBytes)]] = uint64_t;

// Four samples from each half.
Halves LoadSamples(const uint8_t* src) {
  uint64_t first, second;
  std::memcpy(&first, src, sizeof first);
  std::memcpy(&second, src + kV216GroupBytes / 2, sizeof second);
  return Halves{first, second};
}

// The high ten bits of the three 16-bit samples in the low 48 bits, as one word.
Halves PackWord(Halves samples) {
  constexpr uint64_t kField = 0x3FF;
  return (samples >> 6 & kField) | (samples >> 12 & kField << 10) | (samples >> 18 & kField << 20);
}

// Both formats keep their samples in the same order, so each word takes the next three. The second
// load starts a sample early to stay inside the group.
void PackGroup(uint8_t* dst, const uint8_t* src) {
  const Halves words = PackWord(LoadSamples(src)) | PackWord(LoadSamples(src + 4) >> 16) << 32;
  std::memcpy(dst, &words, sizeof words);
}

void PackRow(uint8_t* dst, const uint8_t* src, size_t width) {
  for (size_t groups = width / kGroupPixels; groups > 0; --groups) {
    PackGroup(dst, src);
    dst += kV210GroupBytes;
    src += kV216GroupBytes;
  }
  if (const size_t pixelsLeft = width % kGroupPixels; pixelsLeft > 0) {
    std::array<uint8_t, kV216GroupBytes> padded{};
    std::copy_n(src, pixelsLeft * kV216PixelBytes, padded.begin());
    PackGroup(dst, padded.data());
  }
}

}  // namespace

size_t Cv210Converter::PackedRowBytes(size_t width) {
  return (width + kGroupPixels - 1) / kGroupPixels * kV210GroupBytes;
}

void Cv210Converter::ConvertRows(uint8_t* dst, const uint8_t* src, size_t firstRow,
                                 size_t rowCount) const {
  if (firstRow >= m_height) return;
  PackRows(dst + firstRow * m_dstRowBytes, src + firstRow * m_srcRowBytes,
           std::min(rowCount, m_height - firstRow));
}

void Cv216v210Converter::PackRows(uint8_t* dst, const uint8_t* src, size_t rowCount) const {
  for (size_t row = 0; row < rowCount; ++row, dst += m_dstRowBytes, src += m_srcRowBytes) {
    PackRow(dst, src, m_width);
    std::fill(dst + PackedRowBytes(m_width), dst + m_dstRowBytes, 0);
  }
}

}  // namespace vyr
