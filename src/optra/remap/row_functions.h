// The row functions that SelectRowFunction chooses from.
//
// The vector rows sum in single precision and weigh before they truncate, so they may differ from
// the scalar rows by a code value. They repeat the edge samples where the scalar rows leave taps
// out, and keep the chroma of a pixel that is faded to black.
#pragma once

#include "optra/remap/source_picture.h"

namespace vyr {

struct RemapFrame;

// The loop of every row function: hands each row to `remapRun`, in the pieces that the layout
// keeps together and at the places where it puts them.
void RemapRows(const RemapFrame& frame, int first, int end, RunFunction remapRun);

void RemapRowsRGB24(const RemapFrame& frame, int first, int end);
void RemapRowsRGB24Swapped(const RemapFrame& frame, int first, int end);
void RemapRowsRGB48(const RemapFrame& frame, int first, int end);
void RemapRowsYUY2(const RemapFrame& frame, int first, int end);
void RemapRowsV210(const RemapFrame& frame, int first, int end);
void RemapRowsV216(const RemapFrame& frame, int first, int end);

void RemapRowsRGB24_SSE41(const RemapFrame& frame, int first, int end);
void RemapRowsRGB24Swapped_SSE41(const RemapFrame& frame, int first, int end);
void RemapRowsRGB48_SSE41(const RemapFrame& frame, int first, int end);
void RemapRowsYUY2_SSE41(const RemapFrame& frame, int first, int end);
void RemapRowsV216_SSE41(const RemapFrame& frame, int first, int end);

void RemapRowsRGB24_AVX2(const RemapFrame& frame, int first, int end);
void RemapRowsRGB24Swapped_AVX2(const RemapFrame& frame, int first, int end);
void RemapRowsRGB48_AVX2(const RemapFrame& frame, int first, int end);
void RemapRowsYUY2_AVX2(const RemapFrame& frame, int first, int end);
void RemapRowsV216_AVX2(const RemapFrame& frame, int first, int end);

}  // namespace vyr
