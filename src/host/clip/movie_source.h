#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "abi/fourcc.h"
#include "decoding/sync_decoder.h"
#include "host/clip/decoded_frame_cache.h"
#include "host/clip/frame_request.h"
#include "host/clip/picture_buffer.h"

namespace vyr {

struct MoviePicture {
  const uint8_t* pixels = nullptr;  // valid until the source's next call
  bool damaged = false;             // the decoder flagged it, or a picture on the way to it
};

// A movie's decoded pictures, in any order.
class MovieSource {
 public:
  // `decoder` has been initialised, and delivers pictures in `fourCC`.
  MovieSource(std::unique_ptr<CSyncDecoder> decoder, FourCC fourCC);

  // 0 when the decoder cannot deliver the format.
  size_t PictureBytes() const { return m_pictureBytes; }

  // Lets Read keep pictures, now that the host has granted the memory.
  void EnableCache() { m_cacheEnabled = true; }

  // Both answer none when the decoder fails or gets no nearer to the frame.
  std::optional<MoviePicture> Decode(int32_t frameIndex);
  std::optional<MoviePicture> Read(const FrameRequest& request);

 private:
  std::unique_ptr<CSyncDecoder> m_decoder;
  FourCC m_fourCC;
  size_t m_pictureBytes;
  PictureBuffer m_decodeBuffer;  // none after the cache took it
  bool m_cacheEnabled = false;
  DecodedFrameCache m_cache;
};

}  // namespace vyr
