#pragma once

// The interface of "HulLUTUtil.dll", which turns YCbCr frames into display RGB.

#include <cstdint>

namespace vyr::abi {

// Every export answers this on success and any other value on failure.
inline constexpr int32_t kLutOk = 0;

using LutHandle = void*;

enum class LutMatrix : int32_t { kBt709 = 0, kBt2020 = 2 };
enum class LutPrimaries : int32_t { kBt709 = 1, kBt2020 = 2, kWideGamut = 3 };
enum class LutRange : int32_t { kFull = 0, kVideo = 3 };
enum class LutRgbOrder : int32_t { kRgb = 4 };

enum class LutTransfer : int32_t {
  kBt709 = 0,
  kQlog1 = 1,
  kPq = 2,
  kQlog2 = 3,
  kQlog3 = 4,
  kHlg = 5,
  kGhvcQlog2 = 6,
  kGhvcQlog3 = 7,
};

struct LutInputColorInfo {
  LutMatrix matrix;
  LutPrimaries primaries;
  LutTransfer transfer;
  LutRange range;
};
static_assert(sizeof(LutInputColorInfo) == 16);

struct LutOutputRgbFormat {
  LutRgbOrder order;
  int32_t reserved[2];
  int32_t bitsPerComponent;
  int32_t largestValue;
};
static_assert(sizeof(LutOutputRgbFormat) == 20);

// The display that high-dynamic-range pictures are brought down to.
struct LutHdrViewAssistInfo {
  int32_t displayPeakNits;
  int32_t reserved;
};
static_assert(sizeof(LutHdrViewAssistInfo) == 8);

extern "C" {

int32_t HulLut_Init(LutHandle* handle, int32_t flags);
int32_t HulLut_Release(LutHandle handle);

int32_t HulLut_SetRgbOrder(LutHandle handle, LutRgbOrder order);
int32_t HulLut_SetMatrixYUVtoRGB(LutHandle handle, LutMatrix matrix);
int32_t HulLut_SetRangeConversion(LutHandle handle, LutRange range);
int32_t HulLut_SetInputColorInfo(LutHandle handle, const LutInputColorInfo* info);
int32_t HulLut_SetOutputRgbFormat(LutHandle handle, const LutOutputRgbFormat* format,
                                  int32_t flags);
int32_t HulLut_SetFullCoverageLut(LutHandle handle, int32_t enable);
int32_t HulLut_EnableLut(LutHandle handle, int32_t enable);
int32_t HulLut_SetHDRViewAssistInfo(LutHandle handle, const LutHdrViewAssistInfo* info);

// The conversions may run at the same time on one handle, each on rows of its own. The planes and
// `dst` point at the first row of the band, and strides are in bytes.

// `firstRow` and `frameHeight` say where in the frame the band lies.
int32_t HulLut_NV12toRGB(LutHandle handle, const void* const planes[2], int32_t lumaStride,
                         int32_t chromaStride, int32_t rows, void* dst, int32_t dstStride,
                         int32_t firstRow, int32_t frameHeight);
int32_t HulLut_X210toRGB(LutHandle handle, const void* const planes[3], const int32_t strides[3],
                         int32_t width, int32_t rows, void* dst, int32_t dstStride);

}  // extern "C"

}  // namespace vyr::abi
