// Views of one packed picture in a buffer that somebody else owns.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "foundation/pixel_format.h"

namespace vyr {

struct ImageBuffer {
  size_t GetByteSize() const { return size_t{height} * rowBytes; }

  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t rowBytes = 0;
  uint8_t* data = nullptr;
};

// Access to single pixels, with the components in storage order. Only RGB views have it; on the
// others both operations do nothing.
class KroImageBase {
 public:
  virtual ~KroImageBase() = default;

  virtual void GetPixel(uint32_t /*x*/, uint32_t /*y*/, int& /*c0*/, int& /*c1*/,
                        int& /*c2*/) const {}
  virtual void SetPixel(uint32_t /*x*/, uint32_t /*y*/, int /*c0*/, int /*c1*/, int /*c2*/) {}
};

class CPackedImage : public KroImageBase {
 public:
  EPixelFormat GetFormat() const { return m_format; }
  uint32_t GetWidth() const { return m_buffer.width; }
  uint32_t GetHeight() const { return m_buffer.height; }
  uint32_t GetRowBytes() const { return m_buffer.rowBytes; }
  size_t GetByteSize() const { return m_buffer.GetByteSize(); }
  uint8_t* GetData() const { return m_buffer.data; }

  void Attach(void* data, uint32_t width, uint32_t height, uint32_t rowBytes) {
    SetData(data);
    SetSize(width, height, rowBytes);
  }
  void SetData(void* data) { m_buffer.data = static_cast<uint8_t*>(data); }
  void SetSize(uint32_t width, uint32_t height, uint32_t rowBytes) {
    m_buffer.width = width;
    m_buffer.height = height;
    SetRowBytes(rowBytes);
  }
  void SetRowBytes(uint32_t rowBytes) { m_buffer.rowBytes = rowBytes; }

 protected:
  CPackedImage(EPixelFormat format, uint32_t width, uint32_t height, uint32_t rowBytes)
      : m_format(format), m_buffer{.width = width, .height = height, .rowBytes = rowBytes} {}

 private:
  EPixelFormat m_format;
  ImageBuffer m_buffer;
};

// A coordinate beyond the picture, so also a negative one, takes the last column or row.
template <EPixelFormat kFormat, typename Component>
class CPackedImageRgb final : public CPackedImage {
 public:
  CPackedImageRgb(uint32_t width, uint32_t height, uint32_t rowBytes)
      : CPackedImage(kFormat, width, height, rowBytes) {}

  void GetPixel(uint32_t x, uint32_t y, int& c0, int& c1, int& c2) const override {
    Pixel pixel;
    std::memcpy(pixel, Address(x, y), sizeof pixel);
    c0 = pixel[0];
    c1 = pixel[1];
    c2 = pixel[2];
  }

  // Stores the low bits of each component.
  void SetPixel(uint32_t x, uint32_t y, int c0, int c1, int c2) override {
    const Pixel pixel = {Component(c0), Component(c1), Component(c2)};
    std::memcpy(Address(x, y), pixel, sizeof pixel);
  }

 private:
  using Pixel = Component[3];

  uint8_t* Address(uint32_t x, uint32_t y) const {
    return GetData() + size_t{std::min(y, GetHeight() - 1)} * GetRowBytes() +
           std::min(x, GetWidth() - 1) * sizeof(Pixel);
  }
};

// The value limits of a YUV picture. Those of chroma count from the neutral value.
struct YuvLevels {
  bool fullRange = false;
  int32_t black = 0;
  int32_t white = 0;
  int32_t chromaMin = 0;
  int32_t chromaMax = 0;
};

template <EPixelFormat kFormat>
class CPackedImageYuv final : public CPackedImage {
 public:
  CPackedImageYuv(uint32_t width, uint32_t height, uint32_t rowBytes, const YuvLevels& levels,
                  bool isSource)
      : CPackedImage(kFormat, width, height, rowBytes), m_levels(levels), m_isSource(isSource) {}

  const YuvLevels& GetLevels() const { return m_levels; }
  bool IsSource() const { return m_isSource; }

 private:
  YuvLevels m_levels;
  bool m_isSource;
};

using CPackedImage_8bitRGB = CPackedImageRgb<EPixelFormat::kRgb24, uint8_t>;
using CPackedImage_16bitRGB = CPackedImageRgb<EPixelFormat::kRgb48, uint16_t>;
using CPackedImage_YUY2 = CPackedImageYuv<EPixelFormat::kYuy2>;
using CPackedImage_v210 = CPackedImageYuv<EPixelFormat::kV210>;
using CPackedImage_v216 = CPackedImageYuv<EPixelFormat::kV216>;

}  // namespace vyr
