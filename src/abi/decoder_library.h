// The interface of the video decoder libraries "mc_dec_avc.dll" and "mc_dec_hevc.dll".
//
// A decoder takes an Annex B byte stream, cut anywhere, and hands out pictures in presentation
// order. Pictures carry no time: the caller counts them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "abi/fourcc.h"

namespace vyr {

// Control ids. Those named by number switch options that the libraries do not explain.
enum class MCControl : uint32_t {
  kReset = 0x10000,           // Forgets the stream and every picture not yet handed out.
  kSetMode = 0x10001,         // value: 0, 1 or 2
  kSetFlags = 0x10002,        // value: option bits
  kGetPictureInfo = 0x10004,  // pointer: receives the address of an MCPictureInfo
  kCopyPicture = 0x10007,     // pointer: an MCFrameDescriptor
  kGetStatus = 0x10010,       // Moves on to the next picture and answers the status bits.
  kOption085 = 0x10085,
  kOption089 = 0x10089,
  kOption08A = 0x1008A,
  kOption08D = 0x1008D,
  kGetStreamInfo = 0x10091,  // pointer: receives the address of the stream record
  kOption1B3 = 0x101B3,
  kSetThreadCount = 0x101B5,  // value: 0 leaves the choice to the library
  kOption1B7 = 0x101B7,
  kOption302 = 0x10302,
  kHevcSetUp = 0x200001,
};

// Status bits; a status of 0 means that there is nothing more.
inline constexpr uint32_t kMCStatusPictureReady = 0x200000 | 0x400000;  // either bit
inline constexpr uint32_t kMCStatusDamaged = 0x1000000;

struct MCDecoderObject {
  void* reserved0[3];
  // Answers the number of bytes taken. Null and 0 ask for a drain, which answers 0 once no picture
  // is left.
  uint32_t (*push)(MCDecoderObject* self, const uint8_t* bytes, uint32_t count);
  void* reserved1;
  // Answers 0 for success, except that kGetStatus answers the status bits.
  uint32_t (*control)(MCDecoderObject* self, uint32_t value, MCControl id, void* data,
                      uint32_t size);
  void* reserved2;
  uint32_t (*done)(MCDecoderObject* self, int32_t abort);
  void (*free)(MCDecoderObject* self);
};
static_assert(offsetof(MCDecoderObject, push) == 24);
static_assert(offsetof(MCDecoderObject, control) == 40);
static_assert(offsetof(MCDecoderObject, done) == 56);
static_assert(offsetof(MCDecoderObject, free) == 64);

// What follows the size is each library's own affair, so only the signature gives it a meaning.
struct MCPictureInfo {
  static constexpr uint64_t kHasDecodeNumber = 0x7265'626D'756E'4456;

  int32_t width = 0;
  int32_t height = 0;
  uint64_t signature = 0;
  int64_t decodeNumber = 0;  // the picture's place in decoding order, from 0 at the last reset
  uint8_t reserved[24] = {};
};
static_assert(sizeof(MCPictureInfo) == 48);

// Where kCopyPicture writes. Planes that the format does not have are null with stride 0.
struct MCFrameDescriptor {
  int32_t width;
  int32_t height;
  FourCC fourCC;  // first character in the lowest byte
  uint32_t reserved0;
  uint8_t* planes[4];
  int32_t strides[4];  // bytes; negative when the rows run bottom-up from the pointer
  uint8_t reserved1[24];
};
static_assert(offsetof(MCFrameDescriptor, planes) == 16);
static_assert(offsetof(MCFrameDescriptor, strides) == 48);
static_assert(sizeof(MCFrameDescriptor) == 88);

// The record of kGetStreamInfo: its size, and the offset of a 32-bit flag that is 1 once the
// decoder knows the stream.
struct MCStreamRecordLayout {
  uint32_t size;
  uint32_t flagOffset;
};
inline constexpr MCStreamRecordLayout kAvcStreamRecord{.size = 5584, .flagOffset = 2260};
inline constexpr MCStreamRecordLayout kHevcStreamRecord{.size = 12384, .flagOffset = 10082};

struct MCAvcSettings {
  void* entries[28] = {};
};
static_assert(sizeof(MCAvcSettings) == 224);

struct MCHevcSettings {
  uint64_t first = ~uint64_t{0};
  uint8_t rest[48] = {};
};
static_assert(sizeof(MCHevcSettings) == 56);

// The exports "createDecoderAVC" and "createDecoderHEVC". Both answer null on failure.
using CreateDecoderAVCFunction = MCDecoderObject*(const MCAvcSettings* settings, intptr_t reserved0,
                                                  intptr_t reserved1);
using CreateDecoderHEVCFunction = MCDecoderObject*(intptr_t reserved0, intptr_t reserved1,
                                                   const MCHevcSettings* settings);

}  // namespace vyr
