#pragma once

#include <immintrin.h>

#include "colour/nv12_kernel.h"

namespace vyr {

// What the SSE4.1 and AVX2 lanes share. Each 128 bits of a register hold four blocks, that is 24
// bytes of RGB24. `Isa` supplies the types Ints and Floats and the operations
//
//   LoadBytes(rgb)           the 16 bytes at `rgb`, and those 24 further on for each further half
//   Shuffle(bytes, order)    within each half
//   LowQuads(a, b), HighQuads(a, b)    the 64-bit unpacking of each half
//   StoreWords(dst, ints)    the low 16 bits of every lane
template <typename Isa>
struct X86NV12Lanes {
  using Floats = typename Isa::Floats;
  using Ints = typename Isa::Ints;
  using Pairs = PixelPairs<X86NV12Lanes>;
  static constexpr size_t kBlocks = sizeof(Floats) / sizeof(float);

  static Pairs Load(const uint8_t* rgb) {
    // One pixel to a lane: 0, 2, 1, 3 from the first 16 bytes and 4, 6, 5, 7 from the last 16.
    const auto head = Isa::Shuffle(
        Isa::LoadBytes(rgb), _mm_setr_epi8(0, 1, 2, -1, 6, 7, 8, -1, 3, 4, 5, -1, 9, 10, 11, -1));
    const auto tail =
        Isa::Shuffle(Isa::LoadBytes(rgb + 8),
                     _mm_setr_epi8(4, 5, 6, -1, 10, 11, 12, -1, 7, 8, 9, -1, 13, 14, 15, -1));
    return {Split(Ints(Isa::LowQuads(head, tail))), Split(Ints(Isa::HighQuads(head, tail)))};
  }

  static void Store(uint8_t* dst, Floats first, Floats second) {
    Isa::StoreWords(
        dst, __builtin_convertvector(first, Ints) | __builtin_convertvector(second, Ints) << 8);
  }

  static auto Split(Ints pixels) {
    return typename Pairs::Rgb{__builtin_convertvector(pixels & 0xFF, Floats),
                               __builtin_convertvector(pixels >> 8 & 0xFF, Floats),
                               __builtin_convertvector(pixels >> 16, Floats)};
  }
};

}  // namespace vyr
