#pragma once

#include <array>
#include <cstdint>

#include "abi/fourcc.h"

namespace vyr {

// Handler types: the kind of a track.
inline constexpr FourCC kVideoHandler = BoxCode("vide");
inline constexpr FourCC kSoundHandler = BoxCode("soun");
inline constexpr FourCC kTimecodeHandler = BoxCode("tmcd");
inline constexpr FourCC kMetadataHandler = BoxCode("meta");

// Formats of sample entries.
inline constexpr FourCC kAvcFormat = BoxCode("avc1");
inline constexpr FourCC kHevcFormat = BoxCode("hvc1");
inline constexpr FourCC kRawVideoFormat = BoxCode("PZAW");
inline constexpr FourCC kAacFormat = BoxCode("mp4a");
inline constexpr FourCC kTwosFormat = BoxCode("twos");
inline constexpr FourCC kIpcmFormat = BoxCode("ipcm");
inline constexpr FourCC kIn24Format = BoxCode("in24");

// Major brands of the maker's movies.
inline constexpr FourCC kQuickTimeBrand = BoxCode("qt  ");
inline constexpr FourCC kMp4Brand = BoxCode("mp42");
inline constexpr FourCC kGhvcBrand = BoxCode("GHVC");
inline constexpr FourCC kRawBrand = BoxCode("pzx ");

// The TIFF blocks in which a RAW movie keeps its three tag directories.
inline constexpr FourCC kIfd0Block = BoxCode("QMT1");
inline constexpr FourCC kExifBlock = BoxCode("QMT2");
inline constexpr FourCC kMakerNoteBlock = BoxCode("QMT3");

// The id of the 'uuid' box inside 'moov' that holds the maker's records.
inline constexpr std::array<uint8_t, 16> kMakerUuid = {
    0x85, 0xC0, 0xB6, 0x87, 0x82, 0x0F, 0x11, 0xE0, 0x81, 0x11, 0xF4, 0xCE, 0x46, 0x2B, 0x6A, 0x48};

}  // namespace vyr
