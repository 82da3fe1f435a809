#pragma once

#include <mutex>

#include "standins/decoder/libav.h"

namespace vyr::decoder {

// The memory of a decoder's pictures. Unlike libavcodec's own it lies on huge pages, and its rows
// never are a power of two apart, which would put a block's rows into one set of the cache.
class PicturePool {
 public:
  // What AVCodecContext::get_buffer2 must do; safe on any thread. The pictures may outlive the
  // pool.
  int Allocate(AVCodecContext& context, AVFrame& frame);

 private:
  AVBufferRef* TakeBlock(size_t size);

  std::mutex m_mutex;
  AvPtr<AVBufferPool> m_blocks;
  size_t m_blockSize = 0;
};

}  // namespace vyr::decoder
