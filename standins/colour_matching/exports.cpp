// "Tincta32P.dll" on Little CMS.

#include <algorithm>
#include <cstddef>
#include <optional>

#include "abi/color_matching_library.h"
#include "foundation/host_environment.h"
#include "foundation/parallel_for.h"
#include "standins/colour_matching/lcms_handles.h"

namespace vyr::colour_matching {
namespace {

using namespace abi;

constexpr uint32_t kBadArgument = 1;
constexpr uint32_t kOutOfResources = 2;
constexpr uint32_t kPixelBytes = 3;

// An empty handle, for a description without bytes or for data that Little CMS cannot open,
// becomes kTncBadProfile in TNCCreateColorMatchingXform.
Profile OpenProfile(const TncProfile& description) {
  if (!description.bytes) return nullptr;
  return Profile(cmsOpenProfileFromMem(description.bytes, IccProfileSize(description.bytes)));
}

struct Size {
  uint32_t width;
  uint32_t height;
  bool operator==(const Size&) const = default;
};

// A pixmap states only its pixel count and row bytes, so rows must be whole pixels without gaps.
std::optional<Size> SizeOf(const TncPixmap& pixmap) {
  // The three channel pointers must be neighbouring bytes of one interleaved pixel, in ascending
  // order.
  uint8_t* const first = pixmap.channels[0];
  if (!first || pixmap.channels[1] != first + 1 || pixmap.channels[2] != first + 2 ||
      !std::ranges::equal(pixmap.channelBits, TncPixmap().channelBits) ||
      pixmap.pixelBytes != kPixelBytes || pixmap.rowBytes == 0 ||
      pixmap.rowBytes % kPixelBytes != 0) {
    return std::nullopt;
  }
  // Row bytes are at least 3 here, so the width is never 0. For example, 300 row bytes give a
  // width of 100, and 6000 pixels then make 60 rows; 6050 pixels would leave a partial row and are
  // refused.
  const uint32_t width = pixmap.rowBytes / kPixelBytes;
  if (pixmap.pixelCount % width != 0) return std::nullopt;
  return Size{width, pixmap.pixelCount / width};
}

// The editor waits for this whenever it opens a still, so it uses every core.
void MatchPixels(cmsHTRANSFORM transform, const uint8_t* source, uint8_t* destination, Size size) {
  // The workers share one transform, which TNCCreateColorMatchingXform makes without Little CMS's
  // pixel cache, and each row writes its own stretch of the destination.
  KroQueueThread pool(GetWorkerCount(), GetWorkerCount());
  ParallelFor(pool, size.height, [&](size_t row) {
    const size_t offset = row * size.width * kPixelBytes;
    cmsDoTransform(transform, source + offset, destination + offset, size.width);
  });
}

}  // namespace

extern "C" {

// Only the version is checked. No state is set up, which is why TNCTerminate has nothing to
// release.
uint32_t TNCInitialize(const TncInitRecord* record) {
  return record && record->interfaceVersion == kTncInterfaceVersion ? kTncOk : kBadArgument;
}

uint32_t TNCTerminate() { return kTncOk; }

uint32_t TNCCreateColorMatchingXform(const TncProfile* source, const TncProfile* destination,
                                     const TncProfile* proof, TncTransform* transform,
                                     void* /*progress*/, uint32_t /*flags*/,
                                     uint32_t /*precisionBits*/, uint16_t /*quality*/) {
  // A proofing profile is refused rather than ignored. From here on a failure leaves the caller's
  // transform null.
  if (!source || !destination || proof || !transform) return kBadArgument;
  *transform = nullptr;
  // Both profiles close on return; a finished Little CMS transform no longer needs them.
  const Profile from = OpenProfile(*source);
  const Profile to = OpenProfile(*destination);
  if (!from || !to) return kTncBadProfile;
  *transform = cmsCreateTransform(from.get(), TYPE_RGB_8, to.get(), TYPE_RGB_8,
                                  INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE);
  // Creation also fails when a profile's colour space is not RGB, because both pixel formats are
  // fixed to 8-bit RGB.
  return *transform ? kTncOk : kTncBadProfile;
}

uint32_t TNCMatchPixmap(TncTransform transform, const TncPixmap* source,
                        const TncPixmap* destination, void* /*progress*/, uint32_t /*flags*/) {
  if (!transform || !source || !destination) return kBadArgument;
  const std::optional<Size> size = SizeOf(*source);
  // An unusable destination yields an empty optional, which differs from any size, so this one
  // comparison catches both a bad destination and a mismatch.
  if (!size || size != SizeOf(*destination)) return kTncBadPixmap;
  // Starting the workers may throw, and no exception may cross the C interface into the host.
  try {
    MatchPixels(transform, source->channels[0], destination->channels[0], *size);
    return kTncOk;
  } catch (...) {
    return kOutOfResources;
  }
}

uint32_t TNCDisposeXform(TncTransform transform) {
  if (!transform) return kBadArgument;
  cmsDeleteTransform(transform);
  return kTncOk;
}

}  // extern "C"

}  // namespace vyr::colour_matching
