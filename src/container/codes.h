#pragma once

#include <array>
#include <cstdint>

#include "foundation/fourcc.h"

namespace vyr {

// Handler types: the kind of a track.
inline constexpr FourCC kVideoHandler = MakeFourCC("vide");
inline constexpr FourCC kSoundHandler = MakeFourCC("soun");
inline constexpr FourCC kTimecodeHandler = MakeFourCC("tmcd");
inline constexpr FourCC kMetadataHandler = MakeFourCC("meta");

// Formats of sample entries.
inline constexpr FourCC kAvcFormat = MakeFourCC("avc1");
inline constexpr FourCC kHevcFormat = MakeFourCC("hvc1");
inline constexpr FourCC kRawVideoFormat = MakeFourCC("PZAW");
inline constexpr FourCC kAacFormat = MakeFourCC("mp4a");

// Major brands of the maker's movies.
inline constexpr FourCC kQuickTimeBrand = MakeFourCC("qt  ");
inline constexpr FourCC kMp4Brand = MakeFourCC("mp42");
inline constexpr FourCC kGhvcBrand = MakeFourCC("GHVC");
inline constexpr FourCC kRawBrand = MakeFourCC("pzx ");

// The id of the 'uuid' box inside 'moov' that holds the maker's records.
inline constexpr std::array<uint8_t, 16> kMakerUuid = {
    0x85, 0xC0, 0xB6, 0x87, 0x82, 0x0F, 0x11, 0xE0, 0x81, 0x11, 0xF4, 0xCE, 0x46, 0x2B, 0x6A, 0x48};

}  // namespace vyr
