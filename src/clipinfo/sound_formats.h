#pragma once

// The sound that the cameras record.

#include <cstdint>

#include "abi/fourcc.h"

namespace vyr {

inline constexpr uint32_t kCameraSampleRate = 48000;

namespace sound_format {

inline constexpr FourCC kAac = BoxCode("mp4a");
inline constexpr FourCC kTwos = BoxCode("twos");
inline constexpr FourCC kIpcm = BoxCode("ipcm");
inline constexpr FourCC kIn24 = BoxCode("in24");

}  // namespace sound_format
}  // namespace vyr
