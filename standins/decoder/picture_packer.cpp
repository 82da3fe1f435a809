/*
 * Converts decoded pictures into the pixel layout that the host's descriptor asks for. ChooseRows
 * matches the target's code and dimensions and the picture's sample depth to one row-packing
 * function, or to none, in which case Pack fails before writing anything. Small pictures are
 * packed on the calling thread; larger ones are split into bands of rows that a few workers share.
 */
#include "standins/decoder/picture_packer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>

#include "abi/fourcc.h"
#include "foundation/host_environment.h"
#include "standins/decoder/row_packers.h"

namespace vyr::decoder {
namespace {

// 1280 x 720 is 921,600 pixels and stays on the calling thread; 1920 x 1080 is 2,073,600 and goes
// to the workers.
constexpr int kSmallPicturePixels = 1 << 20;  // packed sooner than threads wake
constexpr uint32_t kMostWorkers = 4;          // more would only wait for memory
// Being even, it never splits two rows that share one row of 4:2:0 chroma between bands.
constexpr int kBandRows = 64;

using PackRows = void(const AVFrame&, const MCFrameDescriptor&, int first, int end);

struct TargetFormat {
  FourCC code;
  std::array<int, 3> bytesPerPixel;  // of a row of each plane
  PackRows* from8Bits;
  PackRows* from10Bits;
};

constexpr TargetFormat kTargetFormats[] = {
    {PixelCode("YUY2"), {2}, PackYuy2<uint8_t>, PackYuy2<uint16_t>},
    {PixelCode("v216"), {4}, PackV216<uint8_t>, PackV216<uint16_t>},
    {PixelCode("NV12"), {1, 1}, PackNv12<uint8_t>, PackNv12<uint16_t>},
    {PixelCode("X210"), {2, 1, 1}, PackX210<uint8_t>, PackX210<uint16_t>},
};

bool Holds(const MCFrameDescriptor& target, const TargetFormat& format, const AVFrame& picture) {
  // A zero marks the end of the planes in use. A stride may be negative, for rows stored bottom
  // up, so its size is what counts.
  for (size_t i = 0; i < format.bytesPerPixel.size() && format.bytesPerPixel[i] != 0; ++i) {
    const int rowBytes = format.bytesPerPixel[i] * picture.width;
    if (!target.planes[i] || std::abs(target.strides[i]) < rowBytes) return false;
  }
  return target.width == picture.width && target.height == picture.height && target.width % 2 == 0;
}

// Only the sample depth picks the function; 4:2:0 and 4:2:2 pictures share one, which receives the
// whole frame.
PackRows* ChooseRows(const AVFrame& picture, const MCFrameDescriptor& target) {
  const auto* format = std::ranges::find(kTargetFormats, target.fourCC, &TargetFormat::code);
  if (format == std::end(kTargetFormats) || !Holds(target, *format, picture)) return nullptr;
  switch (picture.format) {
    case AV_PIX_FMT_YUV420P:
    case AV_PIX_FMT_YUVJ420P:
    case AV_PIX_FMT_YUV422P:
    case AV_PIX_FMT_YUVJ422P:
      return format->from8Bits;
    case AV_PIX_FMT_YUV420P10:
    case AV_PIX_FMT_YUV422P10:
      return format->from10Bits;
    default:
      return nullptr;
  }
}

}  // namespace

bool PicturePacker::Pack(const AVFrame& picture, const MCFrameDescriptor& target) {
  PackRows* const packRows = ChooseRows(picture, target);
  if (!packRows) return false;
  if (picture.width * picture.height <= kSmallPicturePixels) {
    packRows(picture, target, 0, picture.height);
    return true;
  }

  const uint32_t workerCount = std::min(GetWorkerCount(), kMostWorkers);
  // The workers start with the first large picture and are kept for later ones. Nothing guards
  // this step, so calls to Pack on one object must not overlap.
  if (!m_workers) m_workers.emplace(workerCount, workerCount);
  // The workers compete with the decoding threads, so each takes bands for as long as it runs.
  std::atomic<int> nextRow = 0;
  m_workers->Run(RangeTask(0, [&](int32_t, int32_t) {
    // The atomic addition gives each band to a single worker. With 1080 rows the last band starts
    // at 1024 and is cut to 56 rows.
    for (int first; (first = nextRow.fetch_add(kBandRows)) < picture.height;) {
      packRows(picture, target, first, std::min(first + kBandRows, picture.height));
    }
  }));
  return true;
}

}  // namespace vyr::decoder
