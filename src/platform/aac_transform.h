// The system's AAC decoder: access units in, interleaved 16-bit PCM out.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace vyr::platform {

// Negative for a failure. The values are those of Media Foundation on every system.
using MediaResult = int32_t;
inline constexpr MediaResult kMediaOk = 0;
inline constexpr auto kMediaNotImplemented = static_cast<MediaResult>(0x80004001);
inline constexpr auto kMediaFailed = static_cast<MediaResult>(0x80004005);
inline constexpr auto kMediaTypeNotSet = static_cast<MediaResult>(0xC00D6D60);
inline constexpr auto kMediaNeedMoreInput = static_cast<MediaResult>(0xC00D6D72);

// What stands before the AudioSpecificConfig in the input type's user data.
inline constexpr size_t kAacUserDataHeaderSize = 12;

struct OutputStreamInfo {
  static constexpr uint32_t kProvidesSamples = 0x100;
  static constexpr uint32_t kCanProvideSamples = 0x200;

  uint32_t flags = 0;
  uint32_t size = 0;
  uint32_t alignment = 0;

  bool ClientAllocates() const { return (flags & (kProvidesSamples | kCanProvideSamples)) == 0; }
};

struct AccessUnit {
  std::span<const uint8_t> bytes;
  int64_t time = 0;      // 100 ns
  int64_t duration = 0;  // 100 ns
};

enum class TransformMessage { kBeginStreaming, kEndOfStream, kDrain, kFlush };

class AacTransform {
 public:
  virtual ~AacTransform() = default;

  // Asks for the transform's optional settings interface and keeps it.
  virtual MediaResult QueryCodecApi() = 0;
  // Finds the input and the output stream that the other operations address.
  virtual MediaResult InitStreams() = 0;
  virtual MediaResult SetInputType(uint32_t sampleRate, uint32_t channels,
                                   std::span<const uint8_t> userData) = 0;
  virtual MediaResult SetOutputType(uint32_t sampleRate, uint32_t channels) = 0;
  virtual MediaResult GetStreamInfo(OutputStreamInfo& output) = 0;
  virtual MediaResult ProcessMessage(TransformMessage message) = 0;
  virtual MediaResult ProcessInput(const AccessUnit& unit) = 0;
  // May answer kMediaNotImplemented.
  virtual MediaResult GetOutputStatus() = 0;
  // Replaces `pcm` by the next output, or answers kMediaNeedMoreInput.
  virtual MediaResult ProcessOutput(const OutputStreamInfo& stream, std::vector<uint8_t>& pcm) = 0;
};

// The first AAC decoder of the system that starts, or null. The process must have started the
// system's media services (see MediaServices).
std::unique_ptr<AacTransform> CreateAacTransform();

}  // namespace vyr::platform
