/*
 * Converts NV12 bands with SSE4.1, four blocks or eight columns at a time, by giving the shared
 * kernel its 128-bit operations.
 */
#include "colour/x86/nv12_lanes.h"

namespace vyr {
namespace {

struct Sse41 {
  using Floats [[gnu::vector_size(16)]] = float;
  using Ints [[gnu::vector_size(16)]] = int32_t;

  static __m128i LoadBytes(const uint8_t* rgb) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(rgb));
  }
  static __m128i Shuffle(__m128i bytes, __m128i order) { return _mm_shuffle_epi8(bytes, order); }
  static __m128i LowQuads(__m128i a, __m128i b) { return _mm_unpacklo_epi64(a, b); }
  static __m128i HighQuads(__m128i a, __m128i b) { return _mm_unpackhi_epi64(a, b); }
  static void StoreWords(uint8_t* dst, Ints ints) {
    // Four lanes make only eight bytes of output. Storing all 16 would write past the end of the
    // row at its last step.
    _mm_storeu_si64(dst, _mm_packus_epi32(__m128i(ints), __m128i(ints)));
  }
};

}  // namespace

void ConvertNV12BandSSE41(const NV12Job& job, size_t firstRow, size_t endRow) {
  const size_t done = ConvertNV12Columns<X86NV12Lanes<Sse41>>(job, firstRow, endRow, 0);
  FinishNV12Band(job, firstRow, endRow, done);
}

}  // namespace vyr
