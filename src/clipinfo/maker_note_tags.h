#pragma once

#include <cstdint>

namespace vyr::maker_note {

// The tags that are read from a movie through the container parser. Those whose meaning is not
// known are named by their number.
enum Tag : uint32_t {
  kTag0001 = 0x0001,
  kTag0004 = 0x0004,
  kRecording = 0x0034,
  kTag0093 = 0x0093,
  kStyleInfo = 0x00A0,
  kUserStyleSlots = 0x4008,
  kUserStyleName = 0x4010,
  kTag4018 = 0x4018,
  kTag4025 = 0x4025,
  kEncoding = 0x4026,
  kGamma = 0x4032,
  kColorSpace = 0x4041,
  kTag404B = 0x404B,
};

}  // namespace vyr::maker_note
