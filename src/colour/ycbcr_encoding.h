#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "abi/image_memory.h"

namespace vyr {

// What an RGB-to-YCbCr converter is made for.
struct RGBtoYCbCrSettings {
  uint64_t width = 0;
  uint64_t height = 0;
  ImageMatrix matrix = ImageMatrix::kBt709;
  bool inputFullRange = true;
  bool outputFullRange = false;

  uint64_t Pixels() const { return width * height; }

  // False for an empty or oversized picture, an unknown matrix, or video range into full range.
  bool AreValid() const;
  bool operator==(const RGBtoYCbCrSettings&) const = default;
};

struct FreeBuffer {
  void operator()(void* buffer) const { std::free(buffer); }
};

// Cleared room for one frame on the C heap; no data and size 0 when there is no memory for it.
struct FrameBuffer {
  static FrameBuffer Allocate(size_t size);

  std::unique_ptr<uint8_t[], FreeBuffer> data;
  size_t size = 0;
};

// The steps from R, G and B samples to Y, Cb and Cr samples, for one float or a vector of them.
// Every operation rounds once, in the order written, so that all widths give the same samples.
class YCbCrEncoding {
 public:
  // kEight takes bytes to 8-bit samples, kTen takes 16-bit words to 10-bit samples.
  enum class Depth { kEight, kTen };

  template <typename T>
  struct Pixel {
    T y;       // 0 to 1.
    T cb, cr;  // -0.5 to 0.5.
  };

  YCbCrEncoding(const RGBtoYCbCrSettings& settings, Depth depth);

  template <typename T>
  T Luma(T red, T green, T blue) const {
    return (m_kg * Normalise(green) + m_kr * Normalise(red)) + m_kb * Normalise(blue);
  }

  template <typename T>
  Pixel<T> Encode(T red, T green, T blue) const {
    const T y = Luma(red, green, blue);
    return {y, (Normalise(blue) - y) * 0.5f / (1 - m_kb), (Normalise(red) - y) * 0.5f / (1 - m_kr)};
  }

  // Truncating these gives the samples.
  template <typename T>
  T QuantiseLuma(T y) const {
    return Clamp(y * m_lumaSpan + m_lumaBlack + 0.5f);
  }
  template <typename T>
  T QuantiseChroma(T c) const {
    return Clamp(c * m_chromaSpan + m_chromaNeutral + 0.5f);
  }

 private:
  template <typename T>
  T Normalise(T sample) const {
    return (sample - m_inputBlack) / m_inputSpan;
  }

  template <typename T>
  T Clamp(T value) const {
    const T lowest = T{}, highest = T{} + m_largestSample;
    value = value > lowest ? value : lowest;
    return value < highest ? value : highest;
  }

  float m_kr, m_kg, m_kb;
  float m_inputBlack, m_inputSpan;
  float m_lumaBlack, m_lumaSpan;
  float m_chromaNeutral, m_chromaSpan;
  float m_largestSample;
};

}  // namespace vyr
