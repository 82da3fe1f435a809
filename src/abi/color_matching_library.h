#pragma once

// The interface of "Tincta32P.dll", which converts pictures between two ICC profiles. A record made
// with its default values is the one that the library expects.

#include <cstddef>
#include <cstdint>

namespace vyr::abi {

inline constexpr uint32_t kTncOk = 0;
inline constexpr uint32_t kTncBadProfile = 1020;
inline constexpr uint32_t kTncBadPixmap = 1070;

inline constexpr uint32_t kTncInterfaceVersion = 0x03020000;

using TncTransform = void*;

struct TncInitRecord {
  uint32_t interfaceVersion = kTncInterfaceVersion;
  uint32_t reserved[10] = {};
};
static_assert(sizeof(TncInitRecord) == 44);

// An ICC profile in memory. Its length is the one that its own header states.
struct TncProfile {
  uint32_t recordVersion = 0x02000000;
  uint32_t kind[3] = {4, 0, 1};
  const void* bytes = nullptr;
  uint8_t reserved[248] = {};
  uint32_t interfaceVersion = kTncInterfaceVersion;
  uint8_t reservedTail[76] = {};
};
static_assert(offsetof(TncProfile, bytes) == 16);
static_assert(offsetof(TncProfile, interfaceVersion) == 272);
static_assert(sizeof(TncProfile) == 352);

// The length that a profile states in its first four bytes, big-endian.
inline uint32_t IccProfileSize(const void* profile) {
  const auto* bytes = static_cast<const uint8_t*>(profile);
  return uint32_t{bytes[0]} << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

// An interleaved RGB picture of 8 bits a channel.
struct TncPixmap {
  uint32_t recordVersion = 0x00030001;
  uint32_t reserved = 0;
  uint8_t* channels[4] = {};  // Each channel's first sample; the fourth is unused.
  uint32_t pixelCount = 0;
  uint16_t channelBits[4] = {8, 8, 8, 0};
  uint32_t pixelBytes = 3;
  uint32_t rowBytes = 0;
  uint8_t reservedTail[36] = {};
};
static_assert(offsetof(TncPixmap, channels) == 8);
static_assert(offsetof(TncPixmap, pixelCount) == 40);
static_assert(offsetof(TncPixmap, channelBits) == 44);
static_assert(offsetof(TncPixmap, pixelBytes) == 52);
static_assert(offsetof(TncPixmap, rowBytes) == 56);
static_assert(sizeof(TncPixmap) == 96);

extern "C" {

uint32_t TNCInitialize(const TncInitRecord* record);
uint32_t TNCTerminate();

// May hand out a transform even when it fails; the caller disposes of it in either case.
uint32_t TNCCreateColorMatchingXform(const TncProfile* source, const TncProfile* destination,
                                     const TncProfile* proof, TncTransform* transform,
                                     void* progress, uint32_t flags, uint32_t precisionBits,
                                     uint16_t quality);
uint32_t TNCMatchPixmap(TncTransform transform, const TncPixmap* source,
                        const TncPixmap* destination, void* progress, uint32_t flags);
uint32_t TNCDisposeXform(TncTransform transform);

}  // extern "C"

}  // namespace vyr::abi
