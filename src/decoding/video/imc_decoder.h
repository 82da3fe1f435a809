#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "abi/fourcc.h"

namespace vyr {

struct DecodedPicture {
  int width = 0;
  int height = 0;
  size_t bytes = 0;
  bool damaged = false;
  // Its place in decoding order since the last flush, when the library tells.
  std::optional<int64_t> decodeNumber = std::nullopt;
};

struct DecodeResult {
  size_t consumed = 0;
  std::optional<DecodedPicture> picture;
  // A picture was announced but could not be had, or the library never came to rest.
  bool failed = false;
};

// One decoder object of a decoder library. Every operation is safe on any thread.
class IMCDecoder {
 public:
  virtual ~IMCDecoder() = default;

  // Loads the codec's library, once for the process.
  virtual bool Load(const std::u16string& libraryFolder) = 0;
  // Ends this instance's use of the library, which itself stays loaded.
  virtual void Unload() = 0;

  // Makes the object when there is none and sets it up for a new stream, with `threadCount`
  // threads (0: the library's choice) or else with as many as the processor has, at most 16.
  virtual bool Open(bool useGivenThreads, uint32_t threadCount) = 0;

  // Feeds Annex B bytes until one picture has been written to `output`, the bytes are used up or
  // the library takes no more. No bytes ask for one of the pictures that are left at the end.
  virtual DecodeResult Decode(std::span<const uint8_t> bytes, FourCC fourCC,
                              std::span<uint8_t> output) = 0;

  // Whether the library knows the stream's parameters.
  virtual bool QueryStreamInfo() = 0;
  // The mode for the next Open: 0, 1 or 2. Refused without an object.
  virtual bool SetMode(uint32_t mode) = 0;
  // Discards the stream and its pictures.
  virtual void Flush() = 0;
  // The bytes of one picture; 0 for a format that the library does not offer.
  virtual size_t GetFrameSize(int width, int height, FourCC fourCC) const = 0;
};

}  // namespace vyr
