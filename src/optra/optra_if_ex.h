// The engine's second interface: allocator, timing and calibration export.
#pragma once

#include <cstdint>
#include <string>

#include "abi/gpu_library.h"
#include "optra/calibration/calib_param.h"
#include "optra/optra_types.h"

namespace vyr {

// Reached through KroOptraIF::GetIFEx. The GPU library calls through the virtual table: the order
// of the operations is fixed.
class KroOptraIFEx {
 public:
  // The allocator of main memory, also where KroOptraIF::GetAllocator answers the GPU's.
  virtual KroMemoryAllocator* GetCpuAllocator() = 0;
  // The GPU engine only.
  virtual bool TransformYCbCrObject(const KroImageObject& source, KroImageObject& destination,
                                    int64_t frameTag, const abi::GpuFrameRecord& record) = 0;
  // The clip's own values, whatever the override.
  virtual ParallaxCalibParam GetCalibValues() const = 0;
  virtual void ResetTiming() = 0;
  virtual EngineTiming GetTiming() const = 0;
  // Writes the working record to `path` as an [OPTRA] parameter text.
  virtual bool ExportOptraParam(const std::u16string& path) = 0;
  // Opens `path` for writing, keeping what it holds, and traces a failure. Always answers false.
  virtual bool ProbeWritable(const std::u16string& path) = 0;
  virtual EPixelFormat GetInputFormat() const = 0;
  virtual EPixelFormat GetOutputFormat() const = 0;
  virtual ECalibrationSource GetCalibrationSource() const = 0;
  // Null: a calibration comes from the clip or the defaults, never from a parameter file.
  virtual const char16_t* GetParamFilePath() const = 0;
  // While set (it is, at first), stills too large for the GPU are rendered on the CPU.
  virtual void SetGpuSizeLimit(bool on) = 0;

 protected:
  ~KroOptraIFEx() = default;  // The engine is deleted through KroOptraIF.
};

}  // namespace vyr
