#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <variant>

#include "abi/fourcc.h"
#include "container/byte_reader.h"
#include "container/variant.h"

namespace vyr {

// The fixed parts of sample entries, in host order. A field that an entry is too short for, or that
// its version does not carry, is 0.

// What every entry starts with, and all there is to timed metadata.
struct tagPZC_TMSD_T {
  uint32_t size = 0;
  FourCC format = 0;
  uint16_t dataReferenceIndex = 0;
};

struct tagPZC_STSD_V : tagPZC_TMSD_T {
  static constexpr size_t kStoredSize = 86;

  uint16_t version = 0;
  uint16_t revision = 0;
  uint32_t vendor = 0;
  uint32_t temporalQuality = 0;
  uint32_t spatialQuality = 0;
  uint16_t width = 0;
  uint16_t height = 0;
  uint32_t horizontalResolution = 0;  // 16.16
  uint32_t verticalResolution = 0;    // 16.16
  uint32_t dataSize = 0;
  uint16_t frameCount = 0;
  std::array<uint8_t, 32> compressorName{};  // a length byte and the text
  uint16_t depth = 0;
  uint16_t colorTableId = 0;
};

struct tagPZC_STSD_S : tagPZC_TMSD_T {
  uint16_t version = 0;
  uint16_t revision = 0;
  uint32_t vendor = 0;
  // Versions 0 and 1.
  uint16_t channelCount = 0;
  uint16_t sampleSize = 0;  // bits
  uint16_t compressionId = 0;
  uint16_t packetSize = 0;
  uint32_t sampleRate = 0;  // 16.16
  // Version 1.
  uint32_t samplesPerPacket = 0;
  uint32_t bytesPerPacket = 0;
  uint32_t bytesPerFrame = 0;
  uint32_t bytesPerSample = 0;
};

struct tagPZC_TCSD_T : tagPZC_TMSD_T {
  uint32_t flags = 0;
  uint32_t timeScale = 0;
  uint32_t frameDuration = 0;
  uint8_t framesPerSecond = 0;
};

using tagPZC_SAMPLE_DESCRIPTION =
    std::variant<tagPZC_TMSD_T, tagPZC_STSD_V, tagPZC_STSD_S, tagPZC_TCSD_T>;

tagPZC_STSD_V ReadVisualEntry(ByteSpan bytes);
tagPZC_STSD_S ReadSoundEntry(ByteSpan bytes);
// In the layout that goes with a track's handler type.
tagPZC_SAMPLE_DESCRIPTION ReadSampleDescription(ByteSpan bytes, FourCC handlerType);

// The field that a PzcPropertyId stands for, if the entry has it.
std::optional<PzcVAR> GetEntryProperty(const tagPZC_TMSD_T& entry, uint32_t id);
std::optional<PzcVAR> GetEntryProperty(const tagPZC_STSD_V& entry, uint32_t id);
std::optional<PzcVAR> GetEntryProperty(const tagPZC_STSD_S& entry, uint32_t id);
std::optional<PzcVAR> GetEntryProperty(const tagPZC_TCSD_T& entry, uint32_t id);

}  // namespace vyr
