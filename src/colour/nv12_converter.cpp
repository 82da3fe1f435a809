/*
 * Converts whole RGB24 frames to NV12 by cutting them into bands of rows for a pool of workers.
 * The base class works out where the planes lie in a single buffer and passes them to the strided
 * call, which the derived class carries out on its pool.
 */
#include "colour/nv12_converter.h"

#include "colour/rgb_to_ycbcr_task.h"

namespace vyr {
namespace {

// Where the planes lie in one buffer.
class KroRGBtoYCbCrConverterImpl : public KroRGBtoYCbCrConverter {
 public:
  explicit KroRGBtoYCbCrConverterImpl(const RGBtoYCbCrSettings& settings) : m_settings(settings) {}

  FrameBuffer AllocateBuffer() const override {
    // A byte of luma for each pixel and two of chroma for each four: a 4 x 2 frame takes 8 + 4 =
    // 12 bytes.
    return FrameBuffer::Allocate(m_settings.Pixels() * 3 / 2);
  }

  void ConvertRGBtoNV12Contiguous(const void* src, size_t srcRowBytes, void* dst) override {
    auto* const luma = static_cast<uint8_t*>(dst);
    // Both planes have rows of `width` bytes, as width / 2 chroma pairs take two bytes each.
    ConvertRGBtoNV12(src, srcRowBytes,
                     {luma, m_settings.width, luma + m_settings.Pixels(), m_settings.width});
  }

 protected:
  const RGBtoYCbCrSettings m_settings;
};

class KroRGBtoYCbCrThreadConverterImpl final : public KroRGBtoYCbCrConverterImpl {
 public:
  using KroRGBtoYCbCrConverterImpl::KroRGBtoYCbCrConverterImpl;

  void ConvertRGBtoNV12(const void* src, size_t srcRowBytes, const NV12Planes& dst) override {
    const NV12Job job = {.encoding = YCbCrEncoding(m_settings, YCbCrEncoding::Depth::kEight),
                         .width = m_settings.width,
                         .src = static_cast<const uint8_t*>(src),
                         .srcRowBytes = srcRowBytes,
                         .dst = dst};
    // The band function is chosen anew for each frame, so a changed registry switch counts from
    // the next frame on.
    m_pool.Run(MyRGBToYCbCrThreadTask(SelectNV12BandConverter(), job, m_settings.height));
  }

 private:
  KroQueueThread m_pool{kRGBtoYCbCrWorkers, kRGBtoYCbCrWorkers};
};

}  // namespace

std::unique_ptr<KroRGBtoYCbCrConverter> CreateNV12Converter(const RGBtoYCbCrSettings& settings) {
  if (!settings.AreValid() || settings.width % 2 != 0 || settings.height % 2 != 0) return nullptr;
  return std::make_unique<KroRGBtoYCbCrThreadConverterImpl>(settings);
}

}  // namespace vyr
