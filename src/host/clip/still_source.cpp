/*
 * Readies colour matching for a still, then serves its RGB24 pixels and ICC profile. SetupStill
 * copies the size and colour space from the clip, and later decodes are checked against that size.
 * Pixels keeps one unmatched decode, while LoadStill decodes afresh on each call.
 */
#include "host/clip/still_source.h"

#include <utility>

#include "clipinfo/clip_records.h"
#include "colour/color_matching.h"
#include "decoding/still_decoder.h"
#include "foundation/checked_size.h"
#include "host/startup/module_facts.h"

namespace vyr {
namespace {

// Describes the rows as packed without padding, which LoadStill has confirmed through the byte
// count.
std::optional<std::vector<uint8_t>> MatchToSrgb(DecodedStill still, const IccProfile& profile) {
  const RGBImageDesc recorded = {.width = still.width,
                                 .height = still.height,
                                 .rowBytes = still.width * kRgb24BytesPerPixel,
                                 .data = std::move(still.pixels)};
  RGBImageDesc matched;
  if (MatchImageColors(recorded, profile.bytes, matched) != ColorMatchingResult::kOk) {
    return std::nullopt;
  }
  return std::move(matched.data);
}

}  // namespace

std::optional<StillSource> StillSource::SetupStill(std::u16string path,
                                                   const ClipDescription& clip) {
  const std::u16string srgbPath = LibraryPath(u"Bin", u"sRGB Profile.icc");
  const std::u16string adobeRgbPath = LibraryPath(u"Bin", u"AdobeRGB.icc");
  if (InitColorMatching(LibraryPath(u"Tincta32P.dll"), srgbPath, adobeRgbPath) !=
      ColorMatchingResult::kOk) {
    return std::nullopt;
  }
  // Both profiles are required whatever the clip's colour space, so one unreadable file fails the
  // setup.
  auto srgb = ReadWholeFile(srgbPath);
  auto adobeRgb = ReadWholeFile(adobeRgbPath);
  if (!srgb || !adobeRgb) return std::nullopt;

  StillSource source;
  source.m_path = std::move(path);
  source.m_size = clip.sourceSize;
  source.m_colorSpace = clip.stillColorSpace;
  source.m_srgb = {"sRGB", std::move(*srgb)};
  source.m_adobeRgb = {"AdobeRGB", std::move(*adobeRgb)};
  return source;
}

const uint8_t* StillSource::Pixels() {
  // A failed load leaves m_pixels empty, so the next call tries again.
  if (!m_pixels) m_pixels = LoadStill(/*colourMatch=*/false);
  return m_pixels ? m_pixels->data() : nullptr;
}

std::optional<std::vector<uint8_t>> StillSource::LoadStill(bool colourMatch) const {
  auto still = DecodeStillImage(m_path);
  if (!still || PictureSize{still->width, still->height} != m_size ||
      still->pixels.size() != CheckedProduct(m_size.width, m_size.height, kRgb24BytesPerPixel)) {
    return std::nullopt;
  }
  // Both the clip's colour space and the decoder's are consulted: pixels that the decoder reports
  // as sRGB stay unconverted even when the clip says AdobeRGB.
  if (colourMatch && m_colorSpace == kStillColorSpaceAdobeRgb &&
      still->colorSpace != kStillColorSpaceSrgb) {
    return MatchToSrgb(std::move(*still), m_adobeRgb);
  }
  return std::move(still->pixels);
}

// The pointer refers to a member, so it does not outlast this object.
const IccProfile* StillSource::Profile() const {
  if (m_colorSpace == kStillColorSpaceSrgb) return &m_srgb;
  if (m_colorSpace == kStillColorSpaceAdobeRgb) return &m_adobeRgb;
  return nullptr;
}

}  // namespace vyr
