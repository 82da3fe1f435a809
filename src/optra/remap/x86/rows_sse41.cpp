/*
 * Instantiates the shared vector templates for four lanes and exports the resulting row functions.
 * The struct of static operations is what adapts them to SSE4.1. A vector is a single 128-bit half
 * here, so the operations on halves handle one pixel's window at a time, and a full vector stands
 * for four pixels.
 */
#include <smmintrin.h>

#include "optra/remap/row_functions.h"
#include "optra/remap/x86/simd_run.h"

namespace vyr {
namespace {

struct Sse41 {
  using Floats = float __attribute__((vector_size(16)));
  using Ints = int32_t __attribute__((vector_size(16)));
  static constexpr int kLanes = 4;

  static Ints LaneNumbers() { return Ints{0, 1, 2, 3}; }
  static Ints Quad(int a, int b, int c, int d) { return Ints{a, b, c, d}; }

  static Floats Load(const float* from) { return _mm_loadu_ps(from); }
  // Reads 16 bytes for one window. The second address is there for wider vectors and is never
  // used.
  static Ints LoadHalves(const void* only, const void*) {
    return Ints(_mm_loadu_si128(static_cast<const __m128i_u*>(only)));
  }
  template <int kBytes>
  static void StoreHalves(Ints values, uint8_t* to) {
    // Writes exactly the first kBytes, such as 12 of the 16 for four RGB24 pixels, so the bytes
    // after them stay as they are.
    __builtin_memcpy(to, &values, kBytes);
  }

  static Floats ToFloats(Ints values) { return _mm_cvtepi32_ps(__m128i(values)); }
  static Ints Truncate(Floats values) { return Ints(_mm_cvttps_epi32(values)); }
  static Floats Floor(Floats values) { return _mm_floor_ps(values); }
  static Floats Clamp(Floats values, float low, float high) {
    return _mm_max_ps(_mm_min_ps(values, _mm_set1_ps(high)), _mm_set1_ps(low));
  }

  static bool Any(Ints mask) { return _mm_movemask_ps(Floats(mask)) != 0; }
  static Floats Keep(Ints mask, Floats values) { return Floats(mask & Ints(values)); }
  static Ints Select(Ints mask, Ints yes, Ints no) {
    // The blend looks at the sign bit alone and takes its second operand where that is set, hence
    // `no` comes first.
    return Ints(_mm_blendv_ps(Floats(no), Floats(yes), Floats(mask)));
  }
  static Ints HighWords(Ints values) { return Ints(_mm_srli_epi32(__m128i(values), 16)); }

  static Ints ShuffleBytes(Ints bytes, Ints picks) {
    // A pick with its top bit set yields a zero byte, which is how PickByte clears the upper three
    // bytes of a lane.
    return Ints(_mm_shuffle_epi8(__m128i(bytes), __m128i(picks)));
  }
  template <int kLane, typename Vector>
  static Vector Spread(Vector values) {
    return Vector(_mm_shuffle_epi32(__m128i(values), _MM_SHUFFLE(kLane, kLane, kLane, kLane)));
  }
  static void TransposeQuads(Floats (&v)[4]) { _MM_TRANSPOSE4_PS(v[0], v[1], v[2], v[3]); }
};

}  // namespace

void RemapRowsRGB24_SSE41(const RemapFrame& frame, int first, int end) {
  RemapRows(frame, first, end, x86::SimdRun<Sse41, x86::Rgb24Format<Sse41, false>>::Remap);
}

void RemapRowsRGB24Swapped_SSE41(const RemapFrame& frame, int first, int end) {
  // The flag changes only the order in which Store packs channels 0 and 2; reading and filtering
  // stay the same.
  RemapRows(frame, first, end, x86::SimdRun<Sse41, x86::Rgb24Format<Sse41, true>>::Remap);
}

void RemapRowsRGB48_SSE41(const RemapFrame& frame, int first, int end) {
  RemapRows(frame, first, end, x86::SimdRun<Sse41, x86::Rgb48Format<Sse41>>::Remap);
}

void RemapRowsYUY2_SSE41(const RemapFrame& frame, int first, int end) {
  RemapRows(frame, first, end, x86::SimdRun<Sse41, x86::Yuy2Format<Sse41>>::Remap);
}

void RemapRowsV216_SSE41(const RemapFrame& frame, int first, int end) {
  RemapRows(frame, first, end, x86::SimdRun<Sse41, x86::V216Format<Sse41>>::Remap);
}

}  // namespace vyr
