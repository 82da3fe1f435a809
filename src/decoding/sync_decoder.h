// Frame-accurate access to a clip's H.264 or HEVC track.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "container/stream_info.h"
#include "decoding/video/annex_b.h"

namespace vyr {

// The picture that a decoder has just written.
struct DecodedFrame {
  int64_t index = 0;     // counted in presentation order
  bool damaged = false;  // the decoder's status flag, or pictures have come out of order
};

// A decoder bound to the video track of one recording. One caller at a time.
class CSyncDecoder {
 public:
  virtual ~CSyncDecoder() = default;

  // Binds track 0, which must be 'avc1' or 'hvc1', and loads the codec's library from
  // `libraryFolder`. The decoder does not need `recording` afterwards. Once it has succeeded,
  // a further call changes nothing.
  bool Init(const PzcStreamInfo& recording, const std::u16string& libraryFolder);

  // The bytes of one picture in the pixel format; 0 when Init failed or the format is unknown.
  virtual size_t GetFrameBufferSize(FourCC fourCC) const = 0;

  // Writes one picture on the way to frame `index` into `output`. That may be an earlier frame of
  // its group: call again with `continueStream` until the frame itself comes. Fails for an index
  // outside the clip, for a picture that does not fit, and whenever the next frame cannot be had.
  virtual std::optional<DecodedFrame> DecodeFrame(int64_t index, bool continueStream, FourCC fourCC,
                                                  std::span<uint8_t> output) = 0;

 protected:
  struct Track {
    std::unique_ptr<PzcMediaDataHandler> data;
    VideoCodec codec = VideoCodec::kH264;
    int width = 0;
    int height = 0;
  };

  virtual bool Open(const PzcDescriptor& description, const std::u16string& libraryFolder) = 0;

  Track m_track;

 private:
  bool m_opened = false;
};

}  // namespace vyr
