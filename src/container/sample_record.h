#pragma once

#include <cstdint>

namespace vyr {

// One run of samples that lie back to back in a file: a single sample, or a chunk of PCM sound.
// Times are in the track's time scale. Inside a file's index, times and numbers count from the
// start of that file; a stream's lookups answer them counted over the whole recording.
struct PzcSampleRecord {
  int64_t decodeTime = 0;
  int64_t compositionTime = 0;
  int64_t duration = 0;
  uint32_t fileIndex = 0;
  uint64_t offset = 0;
  uint64_t size = 0;  // a chunk of PCM sound can pass 4 GiB
  uint64_t firstSample = 0;
  uint32_t sampleCount = 1;
  bool isSync = true;      // decoding may start here
  int32_t syncOffset = 0;  // samples back to the preceding sync sample: zero or negative
  uint64_t recordIndex = 0;

  bool operator==(const PzcSampleRecord&) const = default;
};

}  // namespace vyr
