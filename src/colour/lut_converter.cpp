/*
 * Converts X210 and NV12 frames to packed 24-bit RGB through an external lookup-table library.
 * CreateLUTUtilLib builds a converter, whose constructor opens a library handle and configures it
 * for one colour type, range and frame size. Each conversion wraps the two buffers in a Frame and
 * a task, which computes plane addresses for a band of rows and calls the library. The base class
 * runs the task as one band, while the threaded class gives it to a pool whose threads share the
 * handle.
 */
#include "colour/lut_converter.h"

#include <atomic>
#include <cstddef>

#include "colour/lut_library.h"
#include "foundation/host_environment.h"
#include "foundation/worker_pool.h"

namespace vyr {
namespace {

using abi::kLutOk;
using Matrix = abi::LutMatrix;
using Primaries = abi::LutPrimaries;
using Transfer = abi::LutTransfer;

// Configure unpacks this by position, so the order of the fields matters as well as their names.
struct Encoding {
  Matrix matrix;
  Primaries primaries;
  Transfer transfer;
};

// By LutColorType.
constexpr Encoding kEncodings[] = {
    {Matrix::kBt709, Primaries::kBt709, Transfer::kBt709},
    {Matrix::kBt709, Primaries::kBt709, Transfer::kQlog1},
    {Matrix::kBt2020, Primaries::kBt2020, Transfer::kQlog1},
    {Matrix::kBt709, Primaries::kBt709, Transfer::kQlog3},
    {Matrix::kBt2020, Primaries::kBt2020, Transfer::kQlog3},
    {Matrix::kBt709, Primaries::kWideGamut, Transfer::kQlog3},
    {Matrix::kBt2020, Primaries::kBt2020, Transfer::kBt709},
    {Matrix::kBt2020, Primaries::kBt2020, Transfer::kPq},
    {Matrix::kBt2020, Primaries::kBt2020, Transfer::kHlg},
    {Matrix::kBt709, Primaries::kBt709, Transfer::kQlog2},
    {Matrix::kBt2020, Primaries::kBt2020, Transfer::kQlog2},
    {Matrix::kBt709, Primaries::kWideGamut, Transfer::kQlog2},
    {Matrix::kBt709, Primaries::kBt709, Transfer::kGhvcQlog2},
    {Matrix::kBt2020, Primaries::kBt2020, Transfer::kGhvcQlog2},
    {Matrix::kBt709, Primaries::kWideGamut, Transfer::kGhvcQlog2},
    {Matrix::kBt709, Primaries::kBt709, Transfer::kGhvcQlog3},
    {Matrix::kBt2020, Primaries::kBt2020, Transfer::kGhvcQlog3},
    {Matrix::kBt709, Primaries::kWideGamut, Transfer::kGhvcQlog3},
};

// The largest value goes with the component size: 8 bits reach 255. Configure also passes the
// order to the library in a call of its own.
constexpr abi::LutOutputRgbFormat kRgb24 = {
    .order = abi::LutRgbOrder::kRgb, .reserved = {}, .bitsPerComponent = 8, .largestValue = 255};
// Given to the library only when the input's transfer is PQ or HLG.
constexpr abi::LutHdrViewAssistInfo kViewAssist = {.displayPeakNits = 100, .reserved = 0};
constexpr int32_t kRgb24PixelBytes = 3;

// One frame on its way through a library handle. Planes and rows lie without gaps.
struct Frame {
  // The row count is a size_t, so offsets are computed in that type and not in 32 bits.
  size_t PixelsInRows(size_t rows) const { return rows * width; }
  // Stays within 32 bits because CreateLUTUtilLib limits the width.
  int32_t DstRowBytes() const { return width * kRgb24PixelBytes; }
  uint8_t* DstRow(size_t row) const { return dst + row * DstRowBytes(); }

  // Refers to the converter's own member, so a Frame must not outlive its converter.
  const LutLibrary& library;
  abi::LutHandle handle;
  int32_t width;
  int32_t height;
  const uint8_t* src;
  uint8_t* dst;
};

// Converts a frame with one call of the library for each band. A band starts on an even row.
class FrameTask : public MyThreadTask {
 public:
  explicit FrameTask(const Frame& frame) : m_frame(frame) {}

  uint32_t GetTotal() const final { return m_frame.height; }
  void Run(int32_t first, int32_t end) final {
    // Bands may end on several threads at once, hence the atomic flag. It is only ever set, so one
    // failed band fails the frame while the other bands still run.
    if (ConvertBand(m_frame, first, end - first) != kLutOk) m_failed = true;
  }

  bool Failed() const { return m_failed; }

 private:
  // Gives the library's answer.
  virtual int32_t ConvertBand(const Frame& frame, int32_t first, int32_t rows) const = 0;

  const Frame m_frame;
  std::atomic<bool> m_failed = false;
};

class MyX210toRGBThreadTask final : public FrameTask {
  using FrameTask::FrameTask;

  int32_t ConvertBand(const Frame& frame, int32_t first, int32_t rows) const override {
    // The first plane takes 2 bytes for each pixel and the two after it 1 byte each. At 1920 x
    // 1080 they start at 0, 4147200 and 6220800. A band from row 270 has 518400 pixels above it,
    // so it starts at 1036800, 4665600 and 6739200.
    const size_t pixels = frame.PixelsInRows(frame.height), above = frame.PixelsInRows(first);
    const void* const planes[] = {frame.src + 2 * above, frame.src + 2 * pixels + above,
                                  frame.src + 3 * pixels + above};
    const int32_t strides[] = {2 * frame.width, frame.width, frame.width};
    // The library gets the band as if it were a picture of its own, with only the band's row
    // count.
    return frame.library.x210ToRgb(frame.handle, planes, strides, frame.width, rows,
                                   frame.DstRow(first), frame.DstRowBytes());
  }
};

class MyNV12toRGBThreadTask final : public FrameTask {
  using FrameTask::FrameTask;

  int32_t ConvertBand(const Frame& frame, int32_t first, int32_t rows) const override {
    const size_t pixels = frame.PixelsInRows(frame.height), above = frame.PixelsInRows(first);
    // The second plane has one row for every two picture rows, so half of the pixels above lie
    // before the band there. At 1920 x 1080 and row 270 that is 2073600 + 259200 = 2332800. An odd
    // first row would point into the middle of a chroma row.
    const void* const planes[] = {frame.src + above, frame.src + pixels + above / 2};
    // Unlike the X210 call, this one also tells the library where the band lies and how high the
    // whole frame is.
    return frame.library.nv12ToRgb(frame.handle, planes, frame.width, frame.width, rows,
                                   frame.DstRow(first), frame.DstRowBytes(), first, frame.height);
  }
};

// One library handle, which converts a frame in one call.
class KroLUTUtilLibImpl : public KroLUTUtilLib {
 public:
  KroLUTUtilLibImpl(const LutLibrary& library, LutColorType type, bool fullRange, int32_t width,
                    int32_t height)
      : m_library(library), m_width(width), m_height(height) {
    // Failure is kept in m_configured and not thrown; CreateLUTUtilLib asks for it through
    // IsConfigured.
    m_configured = m_library.init(&m_handle, 0) == kLutOk && Configure(type, fullRange);
  }
  KroLUTUtilLibImpl(const KroLUTUtilLibImpl&) = delete;
  KroLUTUtilLibImpl& operator=(const KroLUTUtilLibImpl&) = delete;
  ~KroLUTUtilLibImpl() override {
    // The handle is released even when the configuration failed after a successful init.
    if (m_handle) m_library.release(m_handle);
  }

  bool IsConfigured() const { return m_configured; }

  bool ConvertX210toRGB24(const void* src, void* dst) override {
    return Convert<MyX210toRGBThreadTask>(src, dst);
  }
  bool ConvertNV12toRGB24(const void* src, void* dst) override {
    return Convert<MyNV12toRGBThreadTask>(src, dst);
  }

 private:
  // The whole frame is one band here. An override must return only when all bands are done, since
  // Convert reads the result right afterwards and the task lies on its stack.
  virtual void Run(MyThreadTask& task) { task.Run(0, m_height); }

  // Makes the library's settings one after another and stops at the first that is refused. The
  // lookup table is switched on for each type but kBt709.
  bool Configure(LutColorType type, bool fullRange) const {
    const auto index = static_cast<uint32_t>(type);
    // The index is unsigned, so this one test also refuses a negative value.
    if (index >= std::size(kEncodings)) return false;
    const auto [matrix, primaries, transfer] = kEncodings[index];
    const abi::LutRange range = fullRange ? abi::LutRange::kFull : abi::LutRange::kVideo;
    const abi::LutInputColorInfo info = {matrix, primaries, transfer, range};
    // Only these two transfers get the view-assist settings at the end of the chain.
    const bool isHdr = transfer == Transfer::kPq || transfer == Transfer::kHlg;

    // The library takes BT.2020's matrix from the colour information alone.
    return m_library.setInputColorInfo(m_handle, &info) == kLutOk &&
           (matrix == Matrix::kBt2020 || m_library.setMatrixYUVtoRGB(m_handle, matrix) == kLutOk) &&
           m_library.setRangeConversion(m_handle, range) == kLutOk &&
           m_library.setOutputRgbFormat(m_handle, &kRgb24, 0) == kLutOk &&
           m_library.setRgbOrder(m_handle, kRgb24.order) == kLutOk &&
           m_library.enableLut(m_handle, type != LutColorType::kBt709) == kLutOk &&
           (!isHdr || m_library.setHdrViewAssistInfo(m_handle, &kViewAssist) == kLutOk);
  }

  template <class Task>
  bool Convert(const void* src, void* dst) {
    if (!src || !dst) return false;
    // A new task for each call starts with a clear failure flag, so an earlier failed frame has no
    // effect on this one.
    Task task(Frame{m_library, m_handle, m_width, m_height, static_cast<const uint8_t*>(src),
                    static_cast<uint8_t*>(dst)});
    Run(task);
    return !task.Failed();
  }

  const LutLibrary m_library;
  const int32_t m_width;
  const int32_t m_height;
  abi::LutHandle m_handle = nullptr;
  bool m_configured = false;
};

// The same in bands, which call the library on the one handle at the same time.
class KroLUTUtilLibThreadedImpl final : public KroLUTUtilLibImpl {
 public:
  using KroLUTUtilLibImpl::KroLUTUtilLibImpl;

 private:
  void Run(MyThreadTask& task) override { m_pool.Run(task); }

  // Being a member of the derived class, the pool is destroyed before the base destructor releases
  // the handle that its threads use.
  KroQueueThread m_pool{GetWorkerCount(), GetWorkerCount()};
};

}  // namespace

// The limits are tested on the 64-bit values, before they are narrowed. The greatest width is
// 715827882, whose row of 2147483646 bytes still fits in a signed 32-bit number.
std::unique_ptr<KroLUTUtilLib> CreateLUTUtilLib(const LutLibrary& library, LutColorType type,
                                                bool fullRange, uint64_t width, uint64_t height) {
  // The library counts rows and row bytes in 32 bits.
  if (width > INT32_MAX / kRgb24PixelBytes || height > INT32_MAX) return nullptr;
  auto converter = std::make_unique<KroLUTUtilLibThreadedImpl>(
      library, type, fullRange, static_cast<int32_t>(width), static_cast<int32_t>(height));
  // Dropping the converter here also gives back its handle, if init had made one.
  if (!converter->IsConfigured()) return nullptr;
  return converter;
}

}  // namespace vyr
