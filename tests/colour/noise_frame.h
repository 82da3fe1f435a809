#pragma once

#include <cstdint>
#include <vector>

#include "colour/fourcc_converter.h"
#include "tests/support/noise_bytes.h"

namespace vyr::test {

// The frame that is repacked both at build time, for ffmpeg to read back, and by the test.
struct NoiseFrame {
  static constexpr int32_t kHeight = 20;

  explicit NoiseFrame(int32_t width)
      : v216(NoiseBytes(4 * width * kHeight)), v210((width + 47) / 48 * 128 * kHeight, 0xEE) {
    CThConvertFourCC converter;
    converter.StartWorkers();
    converted = converter.Configure(PixelCode("v216"), PixelCode("v210")) &&
                converter.Convert(width, kHeight, v216.data(), v210.data(), v210.size() / kHeight);
  }

  std::vector<uint8_t> v216;
  std::vector<uint8_t> v210;
  bool converted;
};

}  // namespace vyr::test
