#pragma once

#include "decoding/sync_decoder.h"

namespace vyr {

// The frame-accurate decoder over the decoder libraries.
class CSyncDecoder_MC final : public CSyncDecoder {
 public:
  CSyncDecoder_MC();
  ~CSyncDecoder_MC() override;

  size_t GetFrameBufferSize(uint32_t fourCC) const override;
  std::optional<DecodedFrame> DecodeFrame(int64_t index, bool continueStream, uint32_t fourCC,
                                          std::span<uint8_t> output) override;

 private:
  bool Open(PzcDescriptor& description, const std::u16string& libraryFolder) override;
};

}  // namespace vyr
