#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <vector>

#include "abi/decoder_library.h"
#include "decoding/video/imc_decoder.h"

namespace vyr {

class BusyWait;

// How long a library may say in one call that a picture is on its way before it counts as stuck:
// time enough for an 8K picture on a slow machine that decodes other clips as well.
inline constexpr std::chrono::seconds kMCBusyDeadline{10};

// What the decoders of both codecs do alike.
class CMCDecoder : public IMCDecoder {
 public:
  void Unload() override;
  bool Open(bool useGivenThreads, uint32_t threadCount) override;
  DecodeResult Decode(std::span<const uint8_t> bytes, FourCC fourCC,
                      std::span<uint8_t> output) override;
  bool QueryStreamInfo() override;
  bool SetMode(uint32_t mode) override;
  void Flush() override;
  size_t GetFrameSize(int width, int height, FourCC fourCC) const override;

 protected:
  struct SetUpStep {
    uint32_t value;
    MCControl id;
    bool mayFail = false;
  };

  explicit CMCDecoder(MCStreamRecordLayout streamRecord) : m_streamRecord(streamRecord) {}

  // Null when the library or its factory is not there.
  virtual MCDecoderObject* CreateObject() const = 0;
  virtual std::vector<SetUpStep> SetUpSteps(uint32_t threads, uint32_t mode) const = 0;

 private:
  struct ObjectCloser {
    void operator()(MCDecoderObject* object) const;
  };

  uint32_t Control(MCControl id, uint32_t value = 0, void* data = nullptr, uint32_t size = 0);
  DecodeResult Feed(std::span<const uint8_t> bytes, FourCC fourCC, std::span<uint8_t> output,
                    BusyWait& wait);
  DecodeResult Drain(FourCC fourCC, std::span<uint8_t> output, BusyWait& wait);
  DecodeResult FetchDecodedFrame(FourCC fourCC, std::span<uint8_t> output, BusyWait& wait);
  std::optional<DecodedPicture> CopyPicture(FourCC fourCC, std::span<uint8_t> output);

  const MCStreamRecordLayout m_streamRecord;
  std::mutex m_mutex;
  std::unique_ptr<MCDecoderObject, ObjectCloser> m_object;
  uint32_t m_mode = 0;
};

}  // namespace vyr
