/*
 * Converts RGB frames to three full-size YCbCr planes, in eight or ten bits, on a pool of workers.
 * The contiguous calls set the converter's depth and go through the strided call, which finds the
 * planes, to the one that takes three pointers; that one picks the band function and runs it. The
 * depth is state that outlives a call: the calls that take a row size for the output use whatever
 * the last contiguous call left.
 */
#include "colour/ycbcr444_converter.h"

#include <optional>

#include "colour/rgb_to_ycbcr_task.h"

namespace vyr {
namespace {

using Depth = YCbCrEncoding::Depth;

struct Job {
  YCbCrEncoding encoding;
  size_t width;
  const uint8_t* src;
  size_t srcRowBytes;
  std::array<uint8_t*, 3> planes;
  size_t dstRowBytes;
};

// Output samples lie `kShift` bits up in a Sample.
template <typename Sample, int kShift>
void ConvertYCbCr444Band(const Job& shared, size_t firstRow, size_t endRow) {
  const Job job = shared;  // No store can alias a copy, so its fields stay in registers.
  const auto store = [](float sample) {
    // The cast cuts off the fraction, so any rounding has to come before it. In ten bits a luma of
    // 940 is stored as 940 x 64 = 60160.
    return static_cast<Sample>(static_cast<int32_t>(sample) << kShift);
  };
  for (size_t row = firstRow; row < endRow; ++row) {
    const auto rowOf = [&](size_t plane) {
      // Row sizes are in bytes, so the offset is added before the cast to Sample.
      return reinterpret_cast<Sample*>(job.planes[plane] + row * job.dstRowBytes);
    };
    Sample *const y = rowOf(0), *const cb = rowOf(1), *const cr = rowOf(2);
    // Input samples are as wide as output samples: bytes for RGB24, 16-bit words for RGB48.
    const auto* rgb = reinterpret_cast<const Sample*>(job.src + row * job.srcRowBytes);
    for (size_t x = 0; x < job.width; ++x, rgb += 3) {
      // The samples are integers, so float is named here instead of being deduced from them.
      const auto pixel = job.encoding.Encode<float>(rgb[0], rgb[1], rgb[2]);
      y[x] = store(job.encoding.QuantiseLuma(pixel.y));
      cb[x] = store(job.encoding.QuantiseChroma(pixel.cb));
      cr[x] = store(job.encoding.QuantiseChroma(pixel.cr));
    }
  }
}

// The depth, and where the planes lie in one buffer.
class KroRGBtoYCbCrConverter2Impl : public KroRGBtoYCbCrConverter2 {
 public:
  explicit KroRGBtoYCbCrConverter2Impl(const RGBtoYCbCrSettings& settings) : m_settings(settings) {}

  FrameBuffer Allocate8BitBuffer() const override {
    return FrameBuffer::Allocate(m_settings.Pixels() * 3);
  }
  FrameBuffer Allocate10BitBuffer() const override {
    return FrameBuffer::Allocate(m_settings.Pixels() * 3 * sizeof(uint16_t));
  }
  FrameBuffer AllocateBuffer() const override {
    // Half the size of an 8-bit 4:4:4 frame, so too small a target for the conversions of this
    // class.
    return FrameBuffer::Allocate(m_settings.Pixels() * 3 / 2);
  }

  bool ConvertRGB24toYCbCr444Contiguous(const void* src, size_t srcRowBytes, void* dst) override {
    // Has to be set before the call below, which takes no depth and fails without one.
    m_depth = Depth::kEight;
    return ConvertRGBtoYCbCr444Strided(src, srcRowBytes, dst, m_settings.width);
  }

  bool ConvertRGB48toYCbCr444Contiguous(const void* src, size_t srcRowBytes, void* dst) override {
    m_depth = Depth::kTen;
    return ConvertRGBtoYCbCr444Strided(src, srcRowBytes, dst, m_settings.width * sizeof(uint16_t));
  }

  bool ConvertRGBtoYCbCr444Strided(const void* src, size_t srcRowBytes, void* dst,
                                   size_t dstRowBytes) override {
    auto* const y = static_cast<uint8_t*>(dst);
    // A 1920 x 1080 frame in ten bits has rows of 3840 bytes, so Cb starts at byte 4147200 and Cr
    // at 8294400.
    const size_t planeBytes = dstRowBytes * m_settings.height;
    return ConvertRGBtoYCbCr444(src, srcRowBytes, {y, y + planeBytes, y + 2 * planeBytes},
                                dstRowBytes);
  }

 protected:
  const RGBtoYCbCrSettings m_settings;
  // Empty until the first contiguous call.
  std::optional<Depth> m_depth;
};

class KroRGBtoYCbCrThreadConverter2Impl final : public KroRGBtoYCbCrConverter2Impl {
 public:
  using KroRGBtoYCbCrConverter2Impl::KroRGBtoYCbCrConverter2Impl;

  bool ConvertRGBtoYCbCr444(const void* src, size_t srcRowBytes,
                            const std::array<uint8_t*, 3>& planes, size_t dstRowBytes) override {
    if (!m_depth) return false;
    const auto convertBand =
        m_depth == Depth::kTen ? ConvertYCbCr444Band<uint16_t, 6> : ConvertYCbCr444Band<uint8_t, 0>;
    // Built for each frame, because the depth can change between frames.
    const Job job = {.encoding = YCbCrEncoding(m_settings, *m_depth),
                     .width = m_settings.width,
                     .src = static_cast<const uint8_t*>(src),
                     .srcRowBytes = srcRowBytes,
                     .planes = planes,
                     .dstRowBytes = dstRowBytes};
    m_pool.Run(MyRGBToYCbCrThreadTask(convertBand, job, m_settings.height));
    return true;
  }

 private:
  KroQueueThread m_pool{kRGBtoYCbCrWorkers, kRGBtoYCbCrWorkers};
};

}  // namespace

std::unique_ptr<KroRGBtoYCbCrConverter2> CreateYCbCr444Converter(
    const RGBtoYCbCrSettings& settings) {
  // Odd sizes are accepted, since each pixel has chroma of its own.
  if (!settings.AreValid()) return nullptr;
  return std::make_unique<KroRGBtoYCbCrThreadConverter2Impl>(settings);
}

}  // namespace vyr
