#pragma once

#include <mutex>

#include "abi/color_matching_library.h"
#include "colour/color_matching.h"

namespace vyr {

// The colour-matching library and the profile that it matches to. The process has one, behind
// InitColorMatching and MatchImageColors, which say what these two operations promise.
class ColorMatcher {
 public:
  ColorMatchingResult Init(const std::u16string& libraryPath,
                           const std::u16string& firstProfilePath,
                           const std::u16string& secondProfilePath);

  ColorMatchingResult Match(const RGBImageDesc& src, std::span<const uint8_t> sourceProfile,
                            RGBImageDesc& dst) const;

 private:
  bool IsReady() const;
  ColorMatchingResult RunColorMatchingTransform(const abi::TncProfile& sourceProfile,
                                                const abi::TncProfile& destinationProfile,
                                                const abi::TncPixmap& source,
                                                const abi::TncPixmap& destination) const;

  mutable std::mutex m_mutex;
  bool m_ready = false;

  // These never change once it is ready.
  std::vector<uint8_t> m_destinationProfile;
  decltype(&abi::TNCCreateColorMatchingXform) m_createTransform = nullptr;
  decltype(&abi::TNCMatchPixmap) m_matchPixmap = nullptr;
  decltype(&abi::TNCDisposeXform) m_disposeTransform = nullptr;
};

}  // namespace vyr
