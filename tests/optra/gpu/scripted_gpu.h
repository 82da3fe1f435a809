#pragma once

#include <cstdint>

namespace vyr::test {

// How "scripted_gpu.dll" behaves, and what it has been asked. Its export "Script" answers the
// address of the one record.
struct GpuScript {
  // A transform that succeeds fills its destination with this byte.
  static constexpr uint8_t kPaint = 0x5A;
  static constexpr int32_t kStatus = 77;

  bool findsGpu = true;
  bool makesObject = true;
  bool prepares = true;
  bool transforms = true;
  bool uploads = true;

  int liveObjects = 0;
  int prepareCalls = 0;
  int transformCalls = 0;
  uint64_t lastRecordStart = 0;  // The first value of the last frame record.
};

}  // namespace vyr::test
