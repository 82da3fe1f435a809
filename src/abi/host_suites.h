// The services that the host offers. A suite is a table of functions, acquired by name and version;
// each struct spells out the operations the module calls and leaves the others unnamed. Operations
// answer 0 for success unless stated otherwise.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vyr {

using HostStatus = int32_t;
inline constexpr HostStatus kHostSuccess = 0;

// Objects that only the host can look into.
using HostHandle = struct OpaqueHostMemory*;  // a block of memory, reachable while locked
using HostFrame = struct OpaqueHostFrame*;
using EffectReference = struct OpaqueEffectInstance*;

// The host's pixel formats: four characters, the first in the lowest byte.
enum class HostPixelFormat : uint32_t {
  kYuy2 = 0x33797579,        // 'yuy3'
  kV210 = 0x31313276,        // 'v211'
  kBgra8 = 0x61726762,       // 'bgra'
  kBgraFloat = 0x61724742,   // 'BGra'
  kYCbCrFloat = 0x61595576,  // 'vUYa'
  kXrgb8 = 0x62677278,       // 'xrgb'
  kXrgb16 = 0x62675258,      // 'XRgb'
  kInvalid = 0x66646162,     // 'badf'
};

struct FrameFormat {
  int32_t width;
  int32_t height;
  HostPixelFormat pixelFormat;
};

struct FrameBounds {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
};

// A text that the host owns.
struct HostString {
  uint8_t opaque[16];
};

struct HostMemoryFunctions {
  HostHandle (*newHandle)(uint32_t size);  // null when out of memory
  void (*disposeHandle)(HostHandle handle);
  void* (*lockHandle)(HostHandle handle);  // answers the block's address; locks nest
  void (*unlockHandle)(HostHandle handle);
};

struct SuiteAccess {
  HostStatus (*acquire)(const char* name, int32_t version, const void** suite);
  HostStatus (*release)(const char* name, int32_t version);
};

struct AppInfoSuite {
  static constexpr const char* kName = "MediaCore App Info Suite";
  static constexpr int32_t kVersion = 3;
  static constexpr int32_t kApplicationCodeQuery = 0;
  static constexpr uint32_t kEditorCode = 0x5050726F;  // 'PPro'

  HostStatus (*query)(int32_t what, uint32_t* answer);
};

// The access that the module asks for when it makes a frame and takes its pixels.
inline constexpr int32_t kFrameWriteAccess = 2;

struct FrameCreatorSuite {
  static constexpr const char* kName = "Premiere PPix Creator Suite";
  static constexpr int32_t kVersion = 1;

  HostStatus (*create)(HostFrame* slot, int32_t access, HostPixelFormat format,
                       const FrameBounds* bounds);
};

struct FrameCacheSuite {
  static constexpr const char* kName = "Premiere PPix Cache Suite";
  static constexpr int32_t kVersion = 8;

  HostStatus (*add)(int32_t importerId, int32_t stream, HostFrame frame, int32_t frameIndex,
                    const void* settings, int32_t settingsLength);
  // Answers 0 and fills the slot when the host has the frame in one of the formats.
  HostStatus (*find)(int32_t importerId, int32_t stream, int32_t frameIndex, int32_t formatCount,
                     const FrameFormat* formats, HostFrame* slot, const void* settings,
                     int32_t settingsLength);
};

struct FrameSuite {
  static constexpr const char* kName = "Premiere PPix Suite";
  static constexpr int32_t kVersion = 1;

  HostStatus (*dispose)(HostFrame frame);
  HostStatus (*getPixels)(HostFrame frame, int32_t access, uint8_t** pixels);
  void* unused;
  HostStatus (*getRowBytes)(HostFrame frame, int32_t* rowBytes);
};
static_assert(offsetof(FrameSuite, getRowBytes) == 3 * sizeof(void*));

enum class HostFrameRate : int32_t {
  k23_976 = 1,
  k24 = 2,
  k25 = 3,
  k29_97 = 4,
  k50 = 6,
  k59_94 = 7,
};

struct TimeSuite {
  static constexpr const char* kName = "Premiere Time Suite";
  static constexpr int32_t kVersion = 1;

  HostStatus (*getTicksPerSecond)(int64_t* ticks);
  HostStatus (*getTicksPerFrame)(HostFrameRate rate, int64_t* ticks);
};

struct StringSuite {
  static constexpr const char* kName = "MediaCore StringSuite";
  static constexpr int32_t kVersion = 1;

  void* unused;
  HostStatus (*makeFromUtf8)(const char* text, HostString* string);
};

struct MemoryManagerSuite {
  static constexpr const char* kName = "Premiere Memory Manager Suite";
  static constexpr int32_t kVersion = 4;

  void* unusedFirst;
  HostStatus (*getAvailableBytes)(uint64_t* bytes);  // any answer that is not negative is success
  void* unused[13];
  HostStatus (*reserve)(int32_t importerId, uint64_t bytes);
};
static_assert(offsetof(MemoryManagerSuite, reserve) == 15 * sizeof(void*));

struct SourceSettingsSuite {
  static constexpr const char* kName = "PF Source Settings Suite";
  static constexpr int32_t kVersion = 2;

  // Makes the host ask the clip's importer (ImporterSelector::kSourceSettings) to fill the reply.
  HostStatus (*askImporter)(EffectReference effect, void* reply, int32_t replySize);
  HostStatus (*markAsSourceSettings)(EffectReference effect, bool isSourceSettings);
};

struct ParameterDefinition;

struct ParameterUtilitySuite {
  static constexpr const char* kName = "PF Param Utils Suite";
  static constexpr int32_t kVersion = 3;

  HostStatus (*update)(EffectReference effect, int32_t index,
                       const ParameterDefinition* definition);
};

}  // namespace vyr
