#pragma once

#include <cstdint>
#include <span>

namespace vyr {

// Reads the sample frames of one sound track.
class SampleReader {
 public:
  virtual ~SampleReader() = default;

  // Fills `destination`, a whole number of frames, from frame `start` (not negative) on, with
  // silence for what lies past the track's end.
  virtual bool Read(int64_t start, std::span<uint8_t> destination) = 0;
};

}  // namespace vyr
