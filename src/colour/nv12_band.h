#pragma once

#include <cstddef>
#include <cstdint>

#include "colour/ycbcr_encoding.h"

namespace vyr {

struct NV12Planes {
  uint8_t* luma;
  size_t lumaRowBytes;
  uint8_t* chroma;  // One Cb, Cr pair for each block of 2 x 2 pixels.
  size_t chromaRowBytes;
};

// One RGB24 frame of an even width on its way to NV12.
struct NV12Job {
  YCbCrEncoding encoding;
  size_t width;
  const uint8_t* src;
  size_t srcRowBytes;
  NV12Planes dst;
};

// The band functions convert the rows from `firstRow` up to `endRow`, both even, and all give the
// same bytes. A block's chroma is that of its left column.
using NV12BandConverter = void (*)(const NV12Job& job, size_t firstRow, size_t endRow);

void ConvertNV12BandScalar(const NV12Job& job, size_t firstRow, size_t endRow);
void ConvertNV12BandSSE41(const NV12Job& job, size_t firstRow, size_t endRow);
void ConvertNV12BandAVX2(const NV12Job& job, size_t firstRow, size_t endRow);

// The fastest band function that the processor has and the user's registry switches allow just now.
NV12BandConverter SelectNV12BandConverter();

}  // namespace vyr
