#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vyr {

// Flags of a timecode track.
inline constexpr uint32_t kTimecodeDropFrame = 1;
inline constexpr uint32_t kTimecodeWrapsAt24Hours = 2;

struct Timecode {
  uint8_t hours = 0;
  uint8_t minutes = 0;
  uint8_t seconds = 0;
  uint8_t frames = 0;
  bool dropFrame = false;
};

// `rate` is the nominal number of frames in a second: 30 for 29.97.
bool IsTimecodeRateValid(uint32_t rate, uint32_t flags);

// Nothing for a rate that is not valid.
std::optional<Timecode> FramesToTimecode(uint32_t frameNumber, uint32_t rate, uint32_t flags);

// "01:02:03:04", or "01:02:03.04" with drop frame.
std::string FormatTimecodeText(const Timecode& timecode);

}  // namespace vyr
