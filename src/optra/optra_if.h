// The optical transform engine as the clip pipeline and the GPU library see it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "optra/calibration/calib_param.h"
#include "optra/optra_types.h"

namespace vyr {

struct BasicFileInfo;
struct BasicStillInfo;
struct BasicVideoInfo;
struct KroImageObject;
class KroMemoryAllocator;
class KroOptraIFEx;

// One engine serves one clip. Set a pixel format and an output mode, change settings, call
// PrepareTransform, then transform frames. An operation that answers false has changed nothing,
// unless it says otherwise. Row bytes of 0 stand for tightly packed rows.
//
// PrepareTransform and the transforms exclude each other; nothing else takes a lock, so setters
// and previews must not run beside them. The GPU library calls through the virtual table: the
// order of the operations is fixed.
class KroOptraIF {
 public:
  // The CPU engine writes -1 and answers false.
  virtual bool GetGpuStatus(int32_t& status) = 0;
  virtual ~KroOptraIF() = default;
  virtual const std::u16string& GetSourcePath() const = 0;

  // The workers that render a frame: from 1 to the engine's worker count.
  virtual bool SetActiveThreadCount(uint32_t count) = 0;
  virtual uint32_t GetActiveThreadCount() const = 0;

  // Measures the eyes' optical axes from one RGB24 picture. True when `values` can be used.
  virtual bool CreateCalibParam(const uint8_t* rgb, int width, int height, int stride,
                                bool lastCandidate, ParallaxCalibParam& values,
                                CalibParamStatus& status) = 0;
  // 0 when a running calibration was told to stop, 2 when none runs.
  virtual int CancelCreateCalibParam() = 0;
  // 1 for lens types 1 and 2, 0 for lens type 3, none for the others.
  virtual std::optional<int> GetLensClass() const = 0;

  // Values that replace the clip's own while the parallax correction is on (it is, at first).
  virtual bool SetCalibParamOverride(const ParallaxCalibParam& values) = 0;
  virtual std::optional<ParallaxCalibParam> GetCalibParamOverride() const = 0;
  virtual bool HasCalibParamOverride() const = 0;
  virtual void SetParallaxCorrection(bool on) = 0;
  virtual bool GetParallaxCorrection() const = 0;

  // Levelling by the tilt and roll that the camera measured. "Horizontal" sets both and reads
  // either.
  virtual void SetHorizontalCorrection(bool on) = 0;
  virtual bool GetHorizontalCorrection() const = 0;
  virtual void SetTiltCorrection(bool on) = 0;
  virtual bool GetTiltCorrection() const = 0;
  virtual void SetRollCorrection(bool on) = 0;
  virtual bool GetRollCorrection() const = 0;

  // Degrees are cut toward zero to tenths, each of which must lie within -200..200.
  virtual bool SetManualAngles(double pan, double tilt, double roll) = 0;
  virtual bool SetManualAnglesTenths(int pan, int tilt, int roll) = 0;
  virtual PanTiltRoll<double> GetManualAngles() const = 0;
  virtual PanTiltRoll<int> GetManualAnglesTenths() const = 0;

  // RGB in, YCbCr out: the GPU engine only.
  virtual bool SetGpuYCbCrFormat(EPixelFormat input, EPixelFormat output, int matrixCode,
                                 bool fullRange) = 0;
  // SetRGBFormat, or SetYCbCrFormat in full range.
  virtual bool SetPixelFormat(EPixelFormat format) = 0;
  // RGB24 in, kRgb24Swapped out.
  virtual bool SetSwappedRGBFormat(EPixelFormat input, EPixelFormat output) = 0;
  // RGB24 or RGB48. A change of format forgets the row bytes set before.
  virtual bool SetRGBFormat(EPixelFormat format) = 0;
  // YUY2, v210 or v216. A change from another format forgets the row bytes set before.
  virtual bool SetYCbCrFormat(EPixelFormat format, bool fullRange) = 0;
  virtual EPixelFormat GetInputFormat() const = 0;
  virtual EPixelFormat GetOutputFormat() const = 0;

  // A RAW movie developed at full, half or quarter size (`scale` 0, 1, 2). RGB only.
  virtual bool SetInputSizeFromRaw(int scale, int rowBytes) = 0;
  // RGB only. A new size rebuilds the map.
  virtual bool SetInputSize(int width, int height, int rowBytes) = 0;
  // 0 changes nothing.
  virtual bool SetInputStride(int rowBytes) = 0;
  // At first the size that the clip's calibration was made for; 0 x 0 without a calibration.
  virtual InputGeometry GetInputSize() const = 0;

  // Refuses a mode, layout and size that do not suit each other or the lens.
  virtual bool SetOutputMode(EOutputMode mode, int width, int height, int rowBytes,
                             ELayout layout) = 0;
  virtual OutputSettings GetOutputMode() const = 0;

  // Builds the coordinate map for the current settings.
  virtual bool PrepareTransform() = 0;

  // Every transform fails without writing when a picture, the pixel format or the calibration is
  // missing, when the destination cannot hold the layout, or when the map has another size.

  // Renders at the given size, which becomes the output size, with the current settings and
  // without the map. In RGB the stacked layout needs twice the rows, the centred one twice the row
  // bytes.
  virtual bool TransformImage(const void* source, void* destination, int width, int height,
                              int destinationRowBytes) = 0;
  virtual bool TransformImageObject(const KroImageObject& source, KroImageObject& destination) = 0;
  virtual bool TransformImageStride(const void* source, void* destination, int width, int height,
                                    int destinationRowBytes, int64_t frameTag) = 0;
  // Renders through the map of the last PrepareTransform, or directly when there is none.
  virtual bool TransformImageWithMap(const void* source, void* destination, ELayout layout,
                                     int64_t frameTag) = 0;
  // As TransformImageWithMap, with the size, row bytes and layout of the image objects.
  virtual bool TransformImageObjectAlloc(const void* source, KroImageObject& destination,
                                         int64_t frameTag) = 0;
  virtual bool TransformImageObjectPair(const KroImageObject& source, KroImageObject& destination,
                                        int64_t frameTag) = 0;

  // The no-conversion preview: the halves of a dual-lens picture exchanged, or the centred square
  // of a single-lens picture.
  virtual bool SwapLeftRight(const PreviewRequest& request) = 0;
  // The same from the engine's input format and size; the size must be the input's over `step`.
  virtual bool SwapLeftRightChecked(const void* source, void* destination, int step, int width,
                                    int height, int destinationRowBytes) = 0;

  // Where an output pixel comes from, by the settings last applied; none when it has no source.
  virtual std::optional<PixelPosition> TransformPoint(int index, int column, int row) const = 0;
  virtual std::optional<PixelPosition> TransformPointWithParam(int column, int row) const = 0;

  // False for the outputs of lens type 3 that have no mask; asking clears the flag for some.
  virtual bool GetLensMask() = 0;
  virtual void SetLensMask(bool on) = 0;

  virtual KroMemoryAllocator* GetAllocator() = 0;
  virtual int GetMapGridStep() const = 0;

  // The start of the calibration record, with the override in force.
  virtual size_t GetCalibRecordSize() const = 0;
  virtual bool GetCalibRecord(void* buffer, size_t size) const = 0;

  virtual bool IsCudaEngine() const = 0;
  virtual void GetFileInfo(BasicFileInfo& info) const = 0;
  virtual void GetVideoInfo(BasicVideoInfo& info) const = 0;
  virtual void GetStillInfo(BasicStillInfo& info) const = 0;

  // The whole OPTRA_T as it was read from the clip.
  virtual size_t GetOptraParamSize() const = 0;
  virtual bool GetOptraParam(void* buffer, size_t size) const = 0;

  virtual KroOptraIFEx& GetIFEx() = 0;
};

}  // namespace vyr
