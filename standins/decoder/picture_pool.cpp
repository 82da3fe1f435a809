/*
 * Gives each picture one block of memory for all its planes. Allocate works out the row lengths
 * and the total size, then lays the planes into a block from TakeBlock. Blocks are recycled
 * through a libavutil pool of one size, so a picture of another size starts a new pool.
 */
#include "standins/decoder/picture_pool.h"

#include "platform/large_block.h"

namespace vyr::decoder {
namespace {

constexpr int kPlaneCount = 4;
constexpr int kCacheLine = platform::kLargeBlockAlignment;
// An odd multiple of this many pixels gives aligned chroma rows and spreads rows over the cache.
constexpr int kWidthStep = 2 * kCacheLine;
constexpr size_t kOverreadBytes = 2 * kCacheLine;  // of libavcodec's vector loads

AVBufferRef* NewBlock(size_t size) {
  platform::LargeBlock block = platform::AllocateLargeBlock(size);
  if (!block) return nullptr;
  const auto release = [](void*, uint8_t* data) { platform::LargeBlockDeleter()(data); };
  AVBufferRef* buffer = av_buffer_create(block.get(), size, release, nullptr, 0);
  // The buffer owns the block only once it exists; after a failure `block` still frees it.
  if (buffer) block.release();
  return buffer;
}

}  // namespace

int PicturePool::Allocate(AVCodecContext& context, AVFrame& frame) {
  const auto format = static_cast<AVPixelFormat>(frame.format);
  int width = frame.width;
  int height = frame.height;
  int strideAlignments[AV_NUM_DATA_POINTERS];
  avcodec_align_dimensions2(&context, &width, &height, strideAlignments);
  // Rounds up to whole steps, then to an odd number of them: 14 steps become 15, and 15 stay 15.
  width = ((width + kWidthStep - 1) / kWidthStep | 1) * kWidthStep;

  if (av_image_fill_linesizes(frame.linesize, format, width) < 0) return AVERROR(EINVAL);
  uint8_t* unplaced[kPlaneCount];
  // Without a base address this only yields the size; the pointers are dropped.
  const int size = av_image_fill_pointers(unplaced, format, height, nullptr, frame.linesize);
  if (size < 0) return size;
  frame.buf[0] = TakeBlock(size + kOverreadBytes);
  if (!frame.buf[0]) return AVERROR(ENOMEM);
  av_image_fill_pointers(frame.data, format, height, frame.buf[0]->data, frame.linesize);
  return 0;
}

AVBufferRef* PicturePool::TakeBlock(size_t size) {
  const std::lock_guard lock(m_mutex);
  if (!m_blocks || size != m_blockSize) {
    // The old pool lives on until its last buffer is returned, so pictures still in use keep their
    // memory.
    m_blocks.reset(av_buffer_pool_init(size, NewBlock));
    m_blockSize = size;
  }
  return m_blocks ? av_buffer_pool_get(m_blocks.get()) : nullptr;
}

}  // namespace vyr::decoder
