#pragma once

#include "decoding/sync_decoder.h"
#include "decoding/video/imc_decoder.h"
#include "decoding/video/sample_feed.h"

namespace vyr {

// The frame-accurate decoder over the decoder libraries. It goes on with the stream when the frame
// lies ahead in the group that comes next anyway, and otherwise restarts at the frame's group.
class CSyncDecoder_MC final : public CSyncDecoder {
 public:
  ~CSyncDecoder_MC() override;

  size_t GetFrameBufferSize(FourCC fourCC) const override;
  std::optional<DecodedFrame> DecodeFrame(int64_t index, bool continueStream, FourCC fourCC,
                                          std::span<uint8_t> output) override;

 private:
  // Where a running stream stands.
  struct Position {
    int64_t nextFrame = 0;
    bool damaged = false;     // some picture since the restart was
    bool disordered = false;  // some picture since the restart came in another's place
  };

  bool Open(const PzcDescriptor& description, const std::u16string& libraryFolder) override;
  std::optional<Position> MoveTowards(int64_t index, bool continueStream);
  std::optional<Position> Restart(GroupStart group);
  std::optional<DecodedPicture> DecodeNextPicture(FourCC fourCC, std::span<uint8_t> output);

  std::unique_ptr<IMCDecoder> m_decoder;  // null until Open has succeeded
  std::optional<SampleFeed> m_feed;
  std::optional<Position> m_position;  // nothing: the next request restarts
};

}  // namespace vyr
