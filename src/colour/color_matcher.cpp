/*
 * Loads a colour-matching library once and runs pictures through it from a caller's profile to a
 * stored one. Init does all its work under the mutex and stores its results only after every step
 * that can fail, with m_ready last. Match takes the mutex just to read m_ready, then uses the
 * stored profile and function pointers without it, so matches can run side by side. Each match
 * creates a transform of its own and disposes of it before returning.
 */
#include "colour/color_matcher.h"

#include <cstdio>
#include <memory>
#include <new>

#include "foundation/closed_library.h"

namespace vyr {
namespace {

using enum ColorMatchingResult;

constexpr const char* kExports[] = {"TNCInitialize", "TNCTerminate", "TNCCreateColorMatchingXform",
                                    "TNCMatchPixmap", "TNCDisposeXform"};

constexpr int32_t kChannels = 3;

// A pixmap tells the library its pixel count and its row bytes but not its width, so it cannot
// describe rows with gaps.
bool IsSupported(const RGBImageDesc& picture) {
  // Multiplied in 64 bits, because the product of two 32-bit sides can overflow. A picture of 1920
  // x 1080 needs rowBytes of 5760 and at least 6220800 bytes of data.
  const int64_t pixels = int64_t{picture.width} * picture.height;
  return picture.channels == kChannels && picture.bitsPerChannel == 8 && picture.width > 0 &&
         picture.height > 0 && picture.rowBytes == int64_t{picture.width} * kChannels &&
         pixels <= UINT32_MAX && static_cast<size_t>(pixels * kChannels) <= picture.data.size();
}

abi::TncPixmap DescribePixmap(const RGBImageDesc& picture) {
  // One record serves both ends; the library only reads the source.
  auto* const data = const_cast<uint8_t*>(picture.data.data());
  // The three channels start at bytes 0, 1 and 2 of the first interleaved pixel. IsSupported must
  // have passed first, so that the narrowing casts lose nothing.
  return {.channels = {data, data + 1, data + 2, nullptr},
          .pixelCount = static_cast<uint32_t>(int64_t{picture.width} * picture.height),
          .rowBytes = static_cast<uint32_t>(picture.rowBytes)};
}

// The library is not told a profile's length and believes the one in its header.
bool HoldsWholeProfile(std::span<const uint8_t> bytes) {
  // The first test keeps the read of the 32-bit size field within the buffer. A header that claims
  // 3144 bytes in a buffer of 3000 is refused.
  return bytes.size() >= sizeof(uint32_t) && abi::IccProfileSize(bytes.data()) <= bytes.size();
}

std::optional<std::vector<uint8_t>> ReadICCProfile(const std::u16string& path) {
  std::optional<std::vector<uint8_t>> profile = ReadWholeFile(path);
  // A cut-off profile counts as unread, which Init reports as kProfileNotRead.
  if (profile && !HoldsWholeProfile(*profile)) profile.reset();
  return profile;
}

// Answers whether the library's call failed, and says so on standard error.
bool ReportFailure(const char* function, uint32_t answer) {
  if (answer != abi::kTncOk) std::fprintf(stderr, "%s Error : %u \n", function, answer);
  return answer != abi::kTncOk;
}

}  // namespace

ColorMatchingResult ColorMatcher::Init(const std::u16string& libraryPath,
                                       const std::u16string& firstProfilePath,
                                       const std::u16string& secondProfilePath) {
  const std::lock_guard lock(m_mutex);
  // A caller that waited for the mutex while another one finished Init leaves here, and its paths
  // are not looked at.
  if (m_ready) return kOk;

  std::optional<std::vector<uint8_t>> firstProfile = ReadICCProfile(firstProfilePath);
  // The second profile only has to be readable and whole; its bytes are dropped.
  if (!firstProfile || !ReadICCProfile(secondProfilePath)) return kProfileNotRead;

  const ClosedLibraryRecord library(libraryPath, kExports);
  if (!library.IsLoaded()) return kLibraryMissing;

  const abi::TncInitRecord record;
  const auto initialize = library.Export<decltype(&abi::TNCInitialize)>("TNCInitialize");
  // No member has changed yet, so a failure leaves the matcher as it was and Init can be called
  // again.
  if (ReportFailure("TNCInitialize", initialize(&record))) return kLibraryFailed;

  library.Bind(m_createTransform, "TNCCreateColorMatchingXform");
  library.Bind(m_matchPixmap, "TNCMatchPixmap");
  library.Bind(m_disposeTransform, "TNCDisposeXform");
  m_destinationProfile = std::move(*firstProfile);
  // Set last and under the mutex: whoever sees true through IsReady also sees the pointers and the
  // profile.
  m_ready = true;
  return kOk;
}

bool ColorMatcher::IsReady() const {
  const std::lock_guard lock(m_mutex);
  return m_ready;
}

ColorMatchingResult ColorMatcher::Match(const RGBImageDesc& src,
                                        std::span<const uint8_t> sourceProfile,
                                        RGBImageDesc& dst) const {
  try {
    // This replaces dst before the pixels of src are read, so the two must be different objects.
    // The new pixels are zeros until the library writes them.
    dst = {src.width,          src.height,   src.channels,
           src.bitsPerChannel, src.rowBytes, std::vector<uint8_t>(src.data.size())};
  } catch (const std::bad_alloc&) {
    return kOutOfMemory;
  }
  if (!IsSupported(src)) return kUnsupportedPicture;
  if (!IsReady()) return kLibraryFailed;
  // Only a pointer goes to the library, so the length has to be checked while the span is still at
  // hand.
  if (!HoldsWholeProfile(sourceProfile)) return kProfileRefused;
  return RunColorMatchingTransform({.bytes = sourceProfile.data()},
                                   {.bytes = m_destinationProfile.data()}, DescribePixmap(src),
                                   DescribePixmap(dst));
}

ColorMatchingResult ColorMatcher::RunColorMatchingTransform(
    const abi::TncProfile& sourceProfile, const abi::TncProfile& destinationProfile,
    const abi::TncPixmap& source, const abi::TncPixmap& destination) const {
  constexpr uint32_t kPrecisionBits = 16;
  constexpr uint16_t kQuality = 1;
  abi::TncTransform handle = nullptr;
  const uint32_t created = m_createTransform(&sourceProfile, &destinationProfile, nullptr, &handle,
                                             nullptr, 0, kPrecisionBits, kQuality);
  // Takes the handle before the answer is checked, so that each return below disposes of it. A
  // null handle is left alone by unique_ptr.
  const std::unique_ptr<void, decltype(m_disposeTransform)> transform(handle, m_disposeTransform);
  if (ReportFailure("TNCCreateColorMatchingXform", created)) {
    return created == abi::kTncBadProfile ? kProfileRefused : kLibraryFailed;
  }

  const uint32_t matched = m_matchPixmap(handle, &source, &destination, nullptr, 0);
  if (ReportFailure("TNCMatchPixmap", matched)) {
    return matched == abi::kTncBadPixmap ? kPixmapRefused : kLibraryFailed;
  }
  return kOk;
}

}  // namespace vyr
