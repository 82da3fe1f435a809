#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "standins/lut/gamut.h"
#include "standins/lut/pixel_run.h"
#include "standins/lut/transfer_curve.h"

namespace vyr::lut {

// A transfer curve and a change of primaries as tables: recorded R'G'B' in, display RGB24 out.
class DisplayLut {
 public:
  static constexpr int32_t kLargestCode = 1023;

  DisplayLut(const TransferCurve& curve, const Matrix3& toBt709);

  // `codes` lie within 0 to kLargestCode.
  void Apply(const PixelRun<int32_t>& codes, size_t count, uint8_t* rgb) const;

 private:
  void ApplyLuminanceGain(PixelRun<float>& light, size_t count) const;

  std::array<float, kLargestCode + 1> m_lightOfCode;
  std::array<std::array<float, 3>, 3> m_toBt709;
  std::vector<float> m_gainOfLuminance;  // Empty for a curve without a luminance exponent.
  std::vector<uint8_t> m_displayOfLight;
};

}  // namespace vyr::lut
