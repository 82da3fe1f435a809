#pragma once

#include <cstdint>
#include <vector>

namespace vyr::test {

struct JpegOptions {
  int width = 75;
  int height = 53;
  int chromaStepX = 2;  // 2 and 2 is 4:2:0
  int chromaStepY = 2;
  bool grey = false;
  enum class Scans { kOne, kOnePerComponent, kProgressive } scans = Scans::kOne;
  bool arithmetic = false;
  int restartRows = 0;
};

// A smooth RGB24 picture in which no two channels are alike, unless it is grey.
std::vector<uint8_t> SmoothPicture(const JpegOptions& options);

// That picture at a high quality.
std::vector<uint8_t> EncodeJpeg(const JpegOptions& options);

}  // namespace vyr::test
