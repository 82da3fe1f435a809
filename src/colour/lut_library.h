#pragma once

#include <memory>
#include <optional>
#include <string>

#include "abi/lut_library.h"
#include "colour/lut_converter.h"

namespace vyr {

// The functions of the LUT library that the module calls.
struct LutLibrary {
  // None unless the library loads and has all twelve exports.
  static std::optional<LutLibrary> Load(const std::u16string& path);

  decltype(&abi::HulLut_Init) init;
  decltype(&abi::HulLut_Release) release;
  decltype(&abi::HulLut_SetRgbOrder) setRgbOrder;
  decltype(&abi::HulLut_SetMatrixYUVtoRGB) setMatrixYUVtoRGB;
  decltype(&abi::HulLut_SetRangeConversion) setRangeConversion;
  decltype(&abi::HulLut_SetInputColorInfo) setInputColorInfo;
  decltype(&abi::HulLut_SetOutputRgbFormat) setOutputRgbFormat;
  decltype(&abi::HulLut_EnableLut) enableLut;
  decltype(&abi::HulLut_NV12toRGB) nv12ToRgb;
  decltype(&abi::HulLut_X210toRGB) x210ToRgb;
  decltype(&abi::HulLut_SetHDRViewAssistInfo) setHdrViewAssistInfo;
};

// A converter on the given library instead of the process's.
std::unique_ptr<KroLUTUtilLib> CreateLUTUtilLib(const LutLibrary& library, LutColorType type,
                                                bool fullRange, uint64_t width, uint64_t height);

}  // namespace vyr
