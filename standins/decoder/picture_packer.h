#pragma once

#include <optional>

#include "abi/decoder_library.h"
#include "foundation/worker_pool.h"
#include "standins/decoder/libav.h"

namespace vyr::decoder {

// Writes 8-bit and 10-bit pictures, 4:2:0 or 4:2:2, as YUY2, v216, NV12 or X210. Samples keep
// their range and are only shifted (or rounded) to the other depth.
class PicturePacker {
 public:
  // False, with nothing written, for other formats and for a target that is not the picture's size.
  bool Pack(const AVFrame& picture, const MCFrameDescriptor& target);

 private:
  std::optional<KroQueueThread> m_workers;  // started by the first large picture
};

}  // namespace vyr::decoder
