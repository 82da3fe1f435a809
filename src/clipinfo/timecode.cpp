/*
 * Turns a running frame number into hours, minutes, seconds and frames, and these into text.
 * FramesToTimecode checks the rate first, which rules out a division by zero and keeps the frames
 * field within 8 bits, as no listed rate is above 240. For drop frame it then raises the number by
 * the skipped ones, so that plain division gives the right fields.
 */
#include "clipinfo/timecode.h"

#include <algorithm>
#include <cstdio>

namespace vyr {
namespace {

constexpr uint32_t kRates[] = {24, 25, 30, 50, 60, 100, 120, 150, 180, 200, 240};
constexpr uint32_t kDropFrameRates[] = {30, 60, 120, 180, 240};

// Drop-frame timecode skips the first numbers of every minute but each tenth: two for every 30
// frames of the rate. Answers the number that the frame would have if it counted those too.
uint64_t WithSkippedNumbers(uint64_t frameNumber, uint64_t rate) {
  // At rate 30 this is 2, a full minute has 1800 frames, and ten minutes have 18000 - 18 = 17982.
  const uint64_t skipped = rate / 15;
  const uint64_t fullMinute = 60 * rate;
  const uint64_t tenMinutes = 10 * fullMinute - 9 * skipped;
  const uint64_t rest = frameNumber % tenMinutes;
  uint64_t shortMinutes = frameNumber / tenMinutes * 9;
  // Only the first minute of each ten is full. At rate 30, frame 1800 gives 1 + 0 / 1798 = 1 short
  // minute, so the answer is 1802, shown as 00:01:00.02.
  if (rest >= fullMinute) shortMinutes += 1 + (rest - fullMinute) / (fullMinute - skipped);
  return frameNumber + shortMinutes * skipped;
}

}  // namespace

bool IsTimecodeRateValid(uint32_t rate, uint32_t flags) {
  return (flags & kTimecodeDropFrame ? std::ranges::count(kDropFrameRates, rate)
                                     : std::ranges::count(kRates, rate)) != 0;
}

std::optional<Timecode> FramesToTimecode(uint32_t frameNumber, uint32_t rate, uint32_t flags) {
  if (!IsTimecodeRateValid(rate, flags)) return std::nullopt;
  const bool dropFrame = (flags & kTimecodeDropFrame) != 0;
  const uint64_t number = dropFrame ? WithSkippedNumbers(frameNumber, rate) : frameNumber;
  const uint64_t seconds = number / rate;
  const uint64_t hours = seconds / 3600;
  return Timecode{
      .hours = static_cast<uint8_t>(flags & kTimecodeWrapsAt24Hours ? hours % 24 : hours),
      .minutes = static_cast<uint8_t>(seconds / 60 % 60),
      .seconds = static_cast<uint8_t>(seconds % 60),
      .frames = static_cast<uint8_t>(number % rate),
      .dropFrame = dropFrame,
  };
}

std::string FormatTimecodeText(const Timecode& timecode) {
  // Room for four 8-bit numbers of three digits, since %02u sets a least width and not a greatest.
  char text[sizeof "255:255:255:255"];
  std::snprintf(text, sizeof text, "%02u:%02u:%02u%s%02u", timecode.hours, timecode.minutes,
                timecode.seconds, timecode.dropFrame ? "." : ":", timecode.frames);
  return text;
}

}  // namespace vyr
