// The rows [first, end) of a planar picture, written in each of the caller's formats. `Sample` is
// uint8_t for an 8-bit picture and uint16_t for a 10-bit one. The loops are kept simple enough for
// the compiler to vectorise; memory, not arithmetic, sets their pace.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "abi/decoder_library.h"
#include "standins/decoder/libav.h"

namespace vyr::decoder {

enum Plane { kLuma, kCb, kCr };

template <int kBits, typename Sample>
auto ToDepth(Sample sample) {
  constexpr int kShift = kBits - (sizeof(Sample) == 1 ? 8 : 10);
  using Result = std::conditional_t<kBits == 8, uint8_t, uint16_t>;
  if constexpr (kShift >= 0) {
    return static_cast<Result>(sample << kShift);
  } else {
    return static_cast<Result>(std::min((sample + (1 << -kShift) / 2) >> -kShift, 0xFF));
  }
}

template <typename Sample>
const Sample* SourceRow(const AVFrame& picture, Plane plane, ptrdiff_t y) {
  return reinterpret_cast<const Sample*>(picture.data[plane] + y * picture.linesize[plane]);
}

template <typename Sample>
Sample* TargetRow(const MCFrameDescriptor& target, int plane, ptrdiff_t y) {
  return reinterpret_cast<Sample*>(target.planes[plane] + y * target.strides[plane]);
}

// One chroma plane at either vertical resolution. A row lasts until the next is asked for.
template <typename Sample>
class ChromaRows {
 public:
  ChromaRows(const AVFrame& picture, Plane plane)
      : m_picture(picture),
        m_plane(plane),
        m_is420(av_pix_fmt_desc_get(static_cast<AVPixelFormat>(picture.format))->log2_chroma_h),
        m_blended(picture.width / 2) {}

  const Sample* Row422(int y) {
    if (!m_is420) return Stored(y);
    // A 4:2:0 row lies midway between its two luma rows.
    const int neighbour = std::clamp(y / 2 + (y % 2 ? 1 : -1), 0, (m_picture.height - 1) / 2);
    return Blend<3>(y / 2, neighbour);
  }

  const Sample* Row420(int y) { return m_is420 ? Stored(y) : Blend<2>(2 * y, 2 * y + 1); }

 private:
  const Sample* Stored(int y) const { return SourceRow<Sample>(m_picture, m_plane, y); }

  // kQuarters of the first row and the rest of the second.
  template <int kQuarters>
  const Sample* Blend(int firstRow, int secondRow) {
    std::transform(Stored(firstRow), Stored(firstRow) + m_blended.size(), Stored(secondRow),
                   m_blended.begin(), [](Sample a, Sample b) {
                     return static_cast<uint16_t>(kQuarters * a + (4 - kQuarters) * b + 2) >> 2;
                   });
    return m_blended.data();
  }

  const AVFrame& m_picture;
  const Plane m_plane;
  const bool m_is420;
  std::vector<Sample> m_blended;
};

template <int kBits, typename Sample, typename Out>
void CopyRow(const Sample* row, int count, Out* out) {
  std::transform(row, row + count, out, ToDepth<kBits, Sample>);
}

// Pairs of pixels as four samples, with the first luma sample at kLumaAt (0 or 1).
template <int kBits, int kLumaAt, typename Sample>
void PackPairs(const AVFrame& picture, const MCFrameDescriptor& target, int first, int end) {
  using Out = decltype(ToDepth<kBits>(Sample{}));
  ChromaRows<Sample> cbRows(picture, kCb);
  ChromaRows<Sample> crRows(picture, kCr);
  const size_t pairs = picture.width / 2;
  for (int y = first; y < end; ++y) {
    const Sample* luma = SourceRow<Sample>(picture, kLuma, y);
    const Sample* cb = cbRows.Row422(y);
    const Sample* cr = crRows.Row422(y);
    Out* out = TargetRow<Out>(target, 0, y);
    for (size_t x = 0; x < pairs; ++x) {
      out[4 * x + kLumaAt] = ToDepth<kBits>(luma[2 * x]);
      out[4 * x + 1 - kLumaAt] = ToDepth<kBits>(cb[x]);
      out[4 * x + 2 + kLumaAt] = ToDepth<kBits>(luma[2 * x + 1]);
      out[4 * x + 3 - kLumaAt] = ToDepth<kBits>(cr[x]);
    }
  }
}

// Y0 Cb Y1 Cr, 8 bits each.
template <typename Sample>
constexpr auto PackYuy2 = PackPairs<8, 0, Sample>;

// Cb Y0 Cr Y1, in the high bits of 16.
template <typename Sample>
constexpr auto PackV216 = PackPairs<16, 1, Sample>;

// 8-bit luma, and half as many rows of Cb Cr pairs. `first` is even.
template <typename Sample>
void PackNv12(const AVFrame& picture, const MCFrameDescriptor& target, int first, int end) {
  for (int y = first; y < end; ++y) {
    CopyRow<8>(SourceRow<Sample>(picture, kLuma, y), picture.width,
               TargetRow<uint8_t>(target, 0, y));
  }
  ChromaRows<Sample> cbRows(picture, kCb);
  ChromaRows<Sample> crRows(picture, kCr);
  const size_t pairs = picture.width / 2;
  for (int y = first / 2; y < end / 2; ++y) {
    const Sample* cb = cbRows.Row420(y);
    const Sample* cr = crRows.Row420(y);
    uint8_t* out = TargetRow<uint8_t>(target, 1, y);
    for (size_t x = 0; x < pairs; ++x) {
      out[2 * x] = ToDepth<8>(cb[x]);
      out[2 * x + 1] = ToDepth<8>(cr[x]);
    }
  }
}

// Three planes of 4:2:2, in the low 10 bits of 16.
template <typename Sample>
void PackX210(const AVFrame& picture, const MCFrameDescriptor& target, int first, int end) {
  ChromaRows<Sample> cbRows(picture, kCb);
  ChromaRows<Sample> crRows(picture, kCr);
  for (int y = first; y < end; ++y) {
    CopyRow<10>(SourceRow<Sample>(picture, kLuma, y), picture.width,
                TargetRow<uint16_t>(target, kLuma, y));
    CopyRow<10>(cbRows.Row422(y), picture.width / 2, TargetRow<uint16_t>(target, kCb, y));
    CopyRow<10>(crRows.Row422(y), picture.width / 2, TargetRow<uint16_t>(target, kCr, y));
  }
}

}  // namespace vyr::decoder
