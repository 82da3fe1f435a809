// The CPU engine. Its operations are described in KroOptraIF and KroOptraIFEx.
#pragma once

#include <memory>
#include <mutex>

#include "foundation/memory_allocator.h"
#include "optra/engine_pools.h"
#include "optra/optra_core.h"
#include "optra/optra_if.h"
#include "optra/optra_if_ex.h"

namespace vyr {

// One object serves both interfaces, with m_core holding the clip and settings, m_formats the
// pixel formats and row bytes, and two views describing the caller's memory during a frame. A
// format has to be set first, since it creates the views and SetInputSize refuses to work without
// an RGB one. Input size and output mode follow, then the transforms, which all end in Render
// under m_transformMutex. Refusals are reported as false.
class KroOptraImpl : public KroOptraIF, public KroOptraIFEx {
 public:
  // Always gives an engine; without a calibration its transforms fail.
  KroOptraImpl(const std::u16string& sourcePath, uint32_t workerCount, uint32_t activeCount)
      : KroOptraImpl(ReadClipOptics(sourcePath), workerCount, activeCount) {}
  // The constructor above delegates here once the clip has been read. The same thread counts go to
  // the core and to both pools.
  KroOptraImpl(ClipOptics clip, uint32_t workerCount, uint32_t activeCount);

  // The engine and its clip: optra_impl.cpp.
  bool GetGpuStatus(int32_t& status) override;
  bool IsCudaEngine() const override { return false; }
  // Only stored: the CPU rendering does not consult the flag, which a derived engine can reach.
  void SetGpuSizeLimit(bool on) override { m_gpuSizeLimit = on; }
  KroOptraIFEx& GetIFEx() override { return *this; }
  // Points at a member, so the engine keeps ownership and the pointer ends with it.
  // GetCpuAllocator gives the same one.
  KroMemoryAllocator* GetAllocator() override { return &m_allocator; }
  KroMemoryAllocator* GetCpuAllocator() override { return &m_allocator; }
  uint32_t GetThreadCount() const { return m_framePool.GetThreadCount(); }
  bool SetActiveThreadCount(uint32_t count) override;
  // Speaks for the frame pool alone, as SetActiveThreadCount does; the preview pool is not asked.
  uint32_t GetActiveThreadCount() const override { return m_framePool.GetActiveThreadCount(); }
  void ResetTiming() override { m_timing = {}; }
  EngineTiming GetTiming() const override { return m_timing; }
  int GetFixedFlag() const { return 1; }
  int GetMapGridStep() const override { return KroOptraCore::kMapGridStep; }
  const std::u16string& GetSourcePath() const override { return m_core.GetSourcePath(); }
  const char16_t* GetParamFilePath() const override { return nullptr; }
  void GetFileInfo(BasicFileInfo& info) const override { info = m_core.GetClip().file; }
  void GetVideoInfo(BasicVideoInfo& info) const override { info = m_core.GetClip().video; }
  void GetStillInfo(BasicStillInfo& info) const override { info = m_core.GetClip().still; }
  std::optional<int> GetLensClass() const override { return m_core.GetLensClass(); }

  // The calibration: optra_impl.cpp.
  ECalibrationSource GetCalibrationSource() const override;
  ParallaxCalibParam GetCalibValues() const override;
  size_t GetCalibRecordSize() const override;
  bool GetCalibRecord(void* buffer, size_t size) const override;
  size_t GetOptraParamSize() const override { return sizeof(OPTRA_T); }
  bool GetOptraParam(void* buffer, size_t size) const override;
  bool CreateCalibParam(const uint8_t* rgb, int width, int height, int stride, bool lastCandidate,
                        ParallaxCalibParam& values, CalibParamStatus& status) override;
  int CancelCreateCalibParam() override { return m_core.CancelCreateCalibParam(); }
  bool ExportOptraParam(const std::u16string& path) override;
  bool ProbeWritable(const std::u16string& path) override;

  // The user's corrections: optra_impl.cpp.
  bool SetCalibParamOverride(const ParallaxCalibParam& values) override;
  std::optional<ParallaxCalibParam> GetCalibParamOverride() const override;
  bool HasCalibParamOverride() const override { return Settings().calibOverride.has_value(); }
  void SetParallaxCorrection(bool on) override { m_core.SetParallaxCorrection(on); }
  bool GetParallaxCorrection() const override { return Settings().parallaxCorrection; }
  void SetHorizontalCorrection(bool on) override;
  bool GetHorizontalCorrection() const override;
  void SetTiltCorrection(bool on) override { m_core.SetTiltCorrection(on); }
  bool GetTiltCorrection() const override { return m_core.GetTiltCorrection(); }
  void SetRollCorrection(bool on) override { m_core.SetRollCorrection(on); }
  bool GetRollCorrection() const override { return m_core.GetRollCorrection(); }
  bool SetManualAngles(double pan, double tilt, double roll) override;
  bool SetManualAnglesTenths(int pan, int tilt, int roll) override;
  PanTiltRoll<double> GetManualAngles() const override;
  PanTiltRoll<int> GetManualAnglesTenths() const override { return m_core.GetManualAnglesTenths(); }
  bool GetLensMask() override;
  void SetLensMask(bool on) override { m_core.SetLensMask(on); }

  // Formats and sizes: optra_impl_formats.cpp.
  bool SetGpuYCbCrFormat(EPixelFormat, EPixelFormat, int, bool) override { return false; }
  bool SetPixelFormat(EPixelFormat format) override;
  bool SetSwappedRGBFormat(EPixelFormat input, EPixelFormat output) override;
  bool SetRGBFormat(EPixelFormat format) override;
  bool SetYCbCrFormat(EPixelFormat format, bool fullRange) override;
  EPixelFormat GetInputFormat() const override { return m_formats.input; }
  EPixelFormat GetOutputFormat() const override { return m_formats.output; }
  int GetYCbCrStandard() const { return m_formats.yCbCrStandard; }
  bool GetFullRange() const { return m_formats.fullRange; }
  bool SetInputSizeFromRaw(int scale, int rowBytes) override;
  bool SetInputSize(int width, int height, int rowBytes) override;
  bool SetInputStride(int rowBytes) override;
  InputGeometry GetInputSize() const override;
  bool SetOutputMode(EOutputMode mode, int width, int height, int rowBytes,
                     ELayout layout) override;
  OutputSettings GetOutputMode() const override;

  // Rendering: optra_impl_transforms.cpp.
  bool GetUseMap() const { return m_core.GetUseMap(); }
  void SetUseMap(bool on) { m_core.SetUseMap(on); }
  bool PrepareTransform() override;
  bool TransformImage(const void* source, void* destination, int width, int height,
                      int destinationRowBytes) override;
  bool TransformImageStride(const void* source, void* destination, int width, int height,
                            int destinationRowBytes, int64_t frameTag) override;
  bool TransformImageRaw(const void* source, int sourceRowBytes, void* destination, int width,
                         int height, int destinationRowBytes);
  bool TransformImageWithMap(const void* source, void* destination, ELayout layout,
                             int64_t frameTag) override;
  bool TransformImageWithMapRaw(const void* source, int sourceRowBytes, void* destination,
                                ELayout layout);
  bool TransformImageObject(const KroImageObject& source, KroImageObject& destination) override;
  bool TransformImageObjectAlloc(const void* source, KroImageObject& destination,
                                 int64_t frameTag) override;
  bool TransformImageObjectPair(const KroImageObject& source, KroImageObject& destination,
                                int64_t frameTag) override;
  bool TransformYCbCrObject(const KroImageObject&, KroImageObject&, int64_t,
                            const abi::GpuFrameRecord&) override {
    return false;
  }
  std::optional<PixelPosition> TransformPoint(int index, int column, int row) const override;
  std::optional<PixelPosition> TransformPointWithParam(int column, int row) const override;
  bool SwapLeftRight(const PreviewRequest& request) override;
  bool SwapLeftRightChecked(const void* source, void* destination, int step, int width, int height,
                            int destinationRowBytes) override;

 protected:
  struct Formats {
    // While this is kNone there are no views, so each transform is refused.
    EPixelFormat input = EPixelFormat::kNone;
    EPixelFormat output = EPixelFormat::kNone;
    // The format setters of this engine leave it unchanged.
    int yCbCrStandard = 2;
    // Read by CreateViews, so it has to be stored before the views are made. Setting an RGB format
    // keeps the last value.
    bool fullRange = true;
    int inputRowBytes = 0;  // 0: not set.
    // 0 here too means not set. Once views exist, SetOutputMode replaces a 0 with the packed
    // count.
    int outputRowBytes = 0;
  };

  // A caller's picture, in the format of the views.
  struct Picture {
    // Const also for a destination, although that is written to; Attachment casts the const away.
    // Null makes CanRender refuse the picture.
    const void* data = nullptr;
    // May be larger than the area a frame needs, but not smaller on either side.
    PictureSize size;
    // The real count: 0 is not taken as packed here, so callers resolve it with RowBytesOrPacked
    // before a picture reaches CanRender.
    int rowBytes = 0;
  };

  // No picture when the object's memory does not hold what its size says.
  static Picture PictureOf(const KroImageObject& object);

  // Makes both views; EPixelFormat::kNone deletes them. Without views nothing is rendered.
  void CreateViews(EPixelFormat format);
  // Looking at one view is enough because CreateViews replaces both together, with the same
  // format.
  bool HasViews() const { return m_sourceView != nullptr; }

  // Renders through the map or, when there is none, through a model set up for this frame. The
  // caller holds the transform mutex.
  bool Render(const Picture& source, const Picture& destination, ELayout layout,
              const KroCoordinateFullMap* map);

  // A reference to the core's live settings, not a snapshot: a value read through it after a
  // setter has run is the new one.
  const OptraSettings& Settings() const { return m_core.GetSettings(); }

  KroOptraCore m_core;
  Formats m_formats;
  bool m_gpuSizeLimit = true;
  // Held while the views point at a caller's memory and while the core is set up for transforms.
  // It is not recursive, so code that holds it may call Render but not RenderWithMap or
  // PrepareTransform, which lock it themselves.
  std::mutex m_transformMutex;
  EngineTiming m_timing;  // Written under the transform mutex.

 private:
  // Expects a pair its caller has already checked, and fullRange already stored.
  void SetFormats(EPixelFormat input, EPixelFormat output);
  // Takes the size from the settings and passes the row bytes on unchanged.
  Picture SourceAt(const void* data, int rowBytes) const;
  // Works with null data as well; SetOutputMode uses that to learn the row bytes alone.
  Picture DestinationAt(void* data) const;
  // Writes into the memory the object already has and uses the object's own layout, not the one in
  // the settings.
  bool RenderIntoObject(const Picture& source, KroImageObject& destination);
  // Changes nothing, so a refused frame leaves views, timing and settings as they were.
  bool CanRender(const Picture& source, const Picture& destination, ELayout layout) const;
  bool RenderWithMap(const Picture& source, const Picture& destination, ELayout layout);

  // Both views are owned here, but the pixels they point at belong to the caller and are attached
  // only for the length of one Render.
  std::unique_ptr<CPackedImage> m_sourceView;
  std::unique_ptr<CPackedImage> m_destinationView;
  KroStdLibMemoryAllocator m_allocator;
  // Runs the rows of each frame for Render.
  KroOptraQueueThread m_framePool;
  // Separate from the frame pool, and used without the transform mutex, so a preview does not wait
  // for a frame in progress.
  KroFastSwapLeftRightQueueThread m_previewPool;
};

}  // namespace vyr
