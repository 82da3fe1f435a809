/*
 * Converts NV12 bands with AVX2, eight blocks or 16 columns at a time, by giving the shared kernel
 * its 256-bit operations.
 */
#include "colour/x86/nv12_lanes.h"

namespace vyr {
namespace {

struct Avx2 {
  using Floats [[gnu::vector_size(32)]] = float;
  using Ints [[gnu::vector_size(32)]] = int32_t;

  // The high half is the first argument. When Load passes rgb + 8, the last byte read is 8 + 24 +
  // 15 = 47, the end of 16 pixels.
  static __m256i LoadBytes(const uint8_t* rgb) {
    return _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(rgb + 24),
                               reinterpret_cast<const __m128i*>(rgb));
  }
  static __m256i Shuffle(__m256i bytes, __m128i order) {
    return _mm256_shuffle_epi8(bytes, _mm256_broadcastsi128_si256(order));
  }
  static __m256i LowQuads(__m256i a, __m256i b) { return _mm256_unpacklo_epi64(a, b); }
  static __m256i HighQuads(__m256i a, __m256i b) { return _mm256_unpackhi_epi64(a, b); }
  static void StoreWords(uint8_t* dst, Ints ints) {
    const __m128i low = _mm256_castsi256_si128(__m256i(ints));
    const __m128i high = _mm256_extracti128_si256(__m256i(ints), 1);
    // Packing the halves as two 128-bit registers keeps the blocks in order; the 256-bit pack
    // would interleave them.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_packus_epi32(low, high));
  }
};

}  // namespace

void ConvertNV12BandAVX2(const NV12Job& job, size_t firstRow, size_t endRow) {
  const size_t done = ConvertNV12Columns<X86NV12Lanes<Avx2>>(job, firstRow, endRow, 0);
  // Of 1918 columns, 1904 are done by now and 14 are left.
  FinishNV12Band(job, firstRow, endRow, done);
}

}  // namespace vyr
