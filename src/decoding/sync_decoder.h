// Frame-accurate access to a clip's H.264 or HEVC track.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace vyr {

class PzcDescriptor;
class PzcMediaDataHandler;
class PzcMediaStreamInfo;
class QnpStreamInfo;

// The picture that a decoder has just written.
struct DecodedFrame {
  int64_t index = 0;     // counted in presentation order
  bool damaged = false;  // the decoder's status flag
};

// A decoder bound to the video track of one recording. One caller at a time.
class CSyncDecoder {
 public:
  virtual ~CSyncDecoder() = default;

  // Binds track 0, which must be 'avc1' or 'hvc1', and loads the codec's library from
  // `libraryFolder`. The decoder does not need `recording` afterwards.
  bool Init(QnpStreamInfo& recording, const std::u16string& libraryFolder);

  // The bytes of one picture in the pixel format; 0 when Init failed or the format is unknown.
  virtual size_t GetFrameBufferSize(uint32_t fourCC) const = 0;

  // Writes one picture on the way to frame `index` into `output`. That may be an earlier frame of
  // its group: call again with `continueStream` until the frame itself comes. Fails for an index
  // outside the clip, for a picture that does not fit, and whenever the next frame cannot be had.
  virtual std::optional<DecodedFrame> DecodeFrame(int64_t index, bool continueStream,
                                                  uint32_t fourCC, std::span<uint8_t> output) = 0;

 protected:
  struct Track {
    std::shared_ptr<PzcMediaDataHandler> data;
    std::shared_ptr<PzcMediaStreamInfo> stream;
    uint32_t codec = 0;
    int width = 0;
    int height = 0;
  };

  virtual bool Open(PzcDescriptor& description, const std::u16string& libraryFolder) = 0;

  Track m_track;
};

}  // namespace vyr
