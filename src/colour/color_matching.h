#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vyr {

enum class ColorMatchingResult : int32_t {
  kOk = 0,
  kUnsupportedPicture = 1,
  kProfileNotRead = 2,
  kLibraryMissing = 3,  // The file, or one of its exports.
  kLibraryFailed = 4,
  kOutOfMemory = 5,
  kProfileRefused = 6,
  kPixmapRefused = 7,
};

// An interleaved picture, top row first.
struct RGBImageDesc {
  int32_t width = 0;
  int32_t height = 0;
  int32_t channels = 3;
  int32_t bitsPerChannel = 8;
  int32_t rowBytes = 0;
  std::vector<uint8_t> data;
};

// Reads both ICC profiles, then loads and initialises the colour-matching library, under a
// process-wide mutex of its own. The first profile becomes the destination of every match. Success
// lasts for the process and makes later calls do nothing; after a failure the next call starts
// afresh.
ColorMatchingResult InitColorMatching(const std::u16string& libraryPath,
                                      const std::u16string& firstProfilePath,
                                      const std::u16string& secondProfilePath);

// Matches a picture of three 8-bit channels, without gaps between its rows, from `sourceProfile` to
// the first profile, from any thread. `dst` gets the shape of `src`, and holds a picture only when
// the answer is kOk.
ColorMatchingResult MatchImageColors(const RGBImageDesc& src,
                                     std::span<const uint8_t> sourceProfile, RGBImageDesc& dst);

// The bytes of a file; none when it is empty or cannot be read to its end.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::u16string& path);

}  // namespace vyr
