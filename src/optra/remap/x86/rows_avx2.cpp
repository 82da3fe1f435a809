/*
 * Supplies the eight-lane vector operations that the shared templates are written against, and
 * builds the AVX2 row functions from them. A vector holds one value for each of eight pixels or,
 * while taps are read, the windows of two pixels, one in each 128-bit half.
 */
#include <immintrin.h>

#include "optra/remap/row_functions.h"
#include "optra/remap/x86/simd_run.h"

namespace vyr {
namespace {

// Being in an unnamed namespace, this type gives the templates built on it internal linkage, so
// the linker cannot merge their AVX2 code with that of another file.
struct Avx2 {
  using Floats = float __attribute__((vector_size(32)));
  using Ints = int32_t __attribute__((vector_size(32)));
  static constexpr int kLanes = 8;

  static Ints LaneNumbers() { return Ints{0, 1, 2, 3, 4, 5, 6, 7}; }
  // Repeated because the byte shuffle works within each half by itself.
  static Ints Quad(int a, int b, int c, int d) { return Ints{a, b, c, d, a, b, c, d}; }

  static Floats Load(const float* from) { return _mm256_loadu_ps(from); }
  static Ints LoadHalves(const void* low, const void* high) {
    return Ints(_mm256_loadu2_m128i(static_cast<const __m128i_u*>(high),
                                    static_cast<const __m128i_u*>(low)));
  }
  template <int kBytes>
  static void StoreHalves(Ints values, uint8_t* to) {
    const __m128i low = _mm256_castsi256_si128(__m256i(values));
    const __m128i high = _mm256_extracti128_si256(__m256i(values), 1);
    // For RGB24 kBytes is 12: the halves fill bytes 0 to 11 and 12 to 23, and nothing past the
    // eight pixels is touched.
    __builtin_memcpy(to, &low, kBytes);
    __builtin_memcpy(to + kBytes, &high, kBytes);
  }

  static Floats ToFloats(Ints values) { return _mm256_cvtepi32_ps(__m256i(values)); }
  static Ints Truncate(Floats values) { return Ints(_mm256_cvttps_epi32(values)); }
  static Floats Floor(Floats values) { return _mm256_floor_ps(values); }
  static Floats Clamp(Floats values, float low, float high) {
    // The bound is the second operand, which min returns when the first is NaN, so NaN comes out
    // as `high`.
    return _mm256_max_ps(_mm256_min_ps(values, _mm256_set1_ps(high)), _mm256_set1_ps(low));
  }

  static bool Any(Ints mask) { return _mm256_movemask_ps(Floats(mask)) != 0; }
  // Each lane of `mask` must be all ones or zero. These casts keep the bits, whereas ToFloats
  // converts the number.
  static Floats Keep(Ints mask, Floats values) { return Floats(mask & Ints(values)); }
  static Ints Select(Ints mask, Ints yes, Ints no) {
    return Ints(_mm256_blendv_ps(Floats(no), Floats(yes), Floats(mask)));
  }
  // The shift is logical: `>>` on signed lanes would turn a high word of 0xFFFF into -1 instead of
  // 65535.
  static Ints HighWords(Ints values) { return Ints(_mm256_srli_epi32(__m256i(values), 16)); }

  static Ints ShuffleBytes(Ints bytes, Ints picks) {
    return Ints(_mm256_shuffle_epi8(__m256i(bytes), __m256i(picks)));
  }
  template <int kLane, typename Vector>
  static Vector Spread(Vector values) {
    return Vector(_mm256_shuffle_epi32(__m256i(values), _MM_SHUFFLE(kLane, kLane, kLane, kLane)));
  }
  // Transposes each half as a 4x4 block of its own: afterwards v[0] holds lane 0 of the four
  // inputs in its lower half and their lane 4 in its upper half.
  static void TransposeQuads(Floats (&v)[4]) {
    const Floats front01 = _mm256_unpacklo_ps(v[0], v[1]), back01 = _mm256_unpackhi_ps(v[0], v[1]);
    const Floats front23 = _mm256_unpacklo_ps(v[2], v[3]), back23 = _mm256_unpackhi_ps(v[2], v[3]);
    v[0] = _mm256_shuffle_ps(front01, front23, _MM_SHUFFLE(1, 0, 1, 0));
    v[1] = _mm256_shuffle_ps(front01, front23, _MM_SHUFFLE(3, 2, 3, 2));
    v[2] = _mm256_shuffle_ps(back01, back23, _MM_SHUFFLE(1, 0, 1, 0));
    v[3] = _mm256_shuffle_ps(back01, back23, _MM_SHUFFLE(3, 2, 3, 2));
  }
};

}  // namespace

void RemapRowsRGB24_AVX2(const RemapFrame& frame, int first, int end) {
  RemapRows(frame, first, end, x86::SimdRun<Avx2, x86::Rgb24Format<Avx2, false>>::Remap);
}

void RemapRowsRGB24Swapped_AVX2(const RemapFrame& frame, int first, int end) {
  RemapRows(frame, first, end, x86::SimdRun<Avx2, x86::Rgb24Format<Avx2, true>>::Remap);
}

void RemapRowsRGB48_AVX2(const RemapFrame& frame, int first, int end) {
  RemapRows(frame, first, end, x86::SimdRun<Avx2, x86::Rgb48Format<Avx2>>::Remap);
}

void RemapRowsYUY2_AVX2(const RemapFrame& frame, int first, int end) {
  RemapRows(frame, first, end, x86::SimdRun<Avx2, x86::Yuy2Format<Avx2>>::Remap);
}

void RemapRowsV216_AVX2(const RemapFrame& frame, int first, int end) {
  RemapRows(frame, first, end, x86::SimdRun<Avx2, x86::V216Format<Avx2>>::Remap);
}

}  // namespace vyr
