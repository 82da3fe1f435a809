// libavcodec's headers, and owners for its objects.
#pragma once

#include <memory>
#include <new>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
}

namespace vyr::decoder {

// Most of these functions take the address of the pointer in order to null it; here that clears
// just the local copy. Uninitialising a pool frees its memory once the last buffer taken from it
// has been returned.
struct AvDeleter {
  void operator()(AVBufferRef* buffer) const { av_buffer_unref(&buffer); }
  void operator()(AVBufferPool* pool) const { av_buffer_pool_uninit(&pool); }
  void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
  void operator()(AVCodecParserContext* parser) const { av_parser_close(parser); }
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};

template <typename Object>
using AvPtr = std::unique_ptr<Object, AvDeleter>;

// Takes what one of libavcodec's allocating functions answered.
template <typename Object>
AvPtr<Object> Own(Object* object) {
  // libavcodec's allocators report failure with null; throwing here spares callers a check of
  // their own.
  if (!object) throw std::bad_alloc();
  return AvPtr<Object>(object);
}

}  // namespace vyr::decoder
