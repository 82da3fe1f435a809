#pragma once

#include <cstddef>
#include <cstdint>

namespace vyr {

inline constexpr size_t kV216PixelBytes = 4;

// Packs rows into v210: groups of six 4:2:2 pixels in four little-endian words of three 10-bit
// samples each. Missing pixels of a row's last group, and the bytes after it, are zero.
class Cv210Converter {
 public:
  // `dstRowBytes` is at least PackedRowBytes(width).
  Cv210Converter(size_t width, size_t height, size_t dstRowBytes, size_t srcRowBytes)
      : m_width(width), m_height(height), m_dstRowBytes(dstRowBytes), m_srcRowBytes(srcRowBytes) {}
  virtual ~Cv210Converter() = default;

  // The bytes that the groups of one row take.
  static size_t PackedRowBytes(size_t width);

  // `dst` and `src` point at the frames' first rows; rows beyond the frame are left out.
  void ConvertRows(uint8_t* dst, const uint8_t* src, size_t firstRow, size_t rowCount) const;
  void Convert(uint8_t* dst, const uint8_t* src) const { ConvertRows(dst, src, 0, m_height); }
  void ConvertRow(uint8_t* dstRow, const uint8_t* srcRow) const { PackRows(dstRow, srcRow, 1); }

 protected:
  virtual void PackRows(uint8_t* dst, const uint8_t* src, size_t rowCount) const = 0;

  size_t m_width;
  size_t m_height;
  size_t m_dstRowBytes;
  size_t m_srcRowBytes;
};

// From v216 (16-bit Cb, Y, Cr, Y), keeping the high ten bits of every sample.
class Cv216v210Converter final : public Cv210Converter {
 public:
  using Cv210Converter::Cv210Converter;

 private:
  void PackRows(uint8_t* dst, const uint8_t* src, size_t rowCount) const override;
};

}  // namespace vyr
