#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/clip_maker/file/box_writer.h"

namespace vyr::clip_maker {

// A track whose samples all last equally long.
struct Track {
  std::string handler;  // "vide", "soun", "tmcd" or "meta".
  Bytes sampleEntry;    // The whole box.
  uint32_t timeScale = 1;
  uint32_t sampleDuration = 1;
  uint32_t samplesPerChunk = 1;
  std::vector<uint32_t> sampleSizes = {};
  Bytes samples = {};      // Back to back.
  Bytes extraTables = {};  // Whole boxes, such as 'ctts' and 'stss'.
  uint32_t startTime = 0;  // Where presentation starts; other than 0 makes an edit list.
};

struct Movie {
  std::string majorBrand;
  std::string compatibleBrands;  // Back to back.
  Bytes makerRecords;            // Whole boxes, for the maker's 'uuid' box.
  std::vector<Track> tracks;
  uint8_t headerVersion = 0;  // Of 'mvhd', 'tkhd' and 'mdhd'; 1 makes their times 64 bits.
  uint64_t date = 0;          // Of creation and modification, in seconds since 1904.
};

// 'ftyp', 'moov' and an 'mdat' of interleaved chunks. Throws std::length_error from 4 GiB on.
Bytes WriteMovie(const Movie& movie);

// A sample entry from the fields that follow its data reference index.
Bytes WriteSampleEntry(std::string_view format, ByteView fields);

}  // namespace vyr::clip_maker
