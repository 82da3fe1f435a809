/*
 * Puts one process-wide ColorMatcher behind free functions, and adds a file reader that the
 * matcher uses for its profiles.
 */
#include "colour/color_matching.h"

#include "colour/color_matcher.h"
#include "platform/file.h"

namespace vyr {
namespace {

ColorMatcher g_matcher;

}  // namespace

ColorMatchingResult InitColorMatching(const std::u16string& libraryPath,
                                      const std::u16string& firstProfilePath,
                                      const std::u16string& secondProfilePath) {
  return g_matcher.Init(libraryPath, firstProfilePath, secondProfilePath);
}

ColorMatchingResult MatchImageColors(const RGBImageDesc& src,
                                     std::span<const uint8_t> sourceProfile, RGBImageDesc& dst) {
  return g_matcher.Match(src, sourceProfile, dst);
}

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::u16string& path) {
  std::optional<std::vector<uint8_t>> bytes = platform::ReadWholeFile(path);
  // An empty file becomes no value, so callers have one failure to test for and never get a vector
  // without bytes.
  if (bytes && bytes->empty()) bytes.reset();
  return bytes;
}

}  // namespace vyr
