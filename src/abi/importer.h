// The host's importer interface: one entry point, its selectors and their records.
//
// The records are packed, so a field may be misaligned: read and assign fields, but take neither a
// pointer nor a reference to one. `unusedN` are bytes the importer never touches; `fixedN` are
// fields at offset N that get a fixed value whose meaning only the host knows.
#pragma once

#include <cstddef>
#include <cstdint>

#include "abi/host_suites.h"

namespace vyr {

// Each selector with its two parameters. An index travels as the pointer's value.
enum class ImporterSelector : int32_t {
  kInitialise = 0,        // ImporterInformation*, -
  kShutDown = 1,          // -, -
  kCloseFile = 8,         // HostFileHandle*, the private data's HostHandle
  kDispose = 9,           // HostFileHandle*, the private data's HostHandle
  kFormatList = 14,       // index, FormatDescription*
  kAudio = 25,            // -, AudioRecord*
  kPixelFormat = 27,      // index, PixelFormatRecord*
  kCapabilityQuery = 36,  // -, -
  kFileInformation = 37,  // -, FileInformation*
  kSettingsRecord = 38,   // FileAccessRecord*, SettingsRequest*
  kOpenFile = 39,         // FileOpenRecord*, HostFileHandle*
  kFrameSize = 45,        // FrameSizeRecord*, -
  kSourceVideo = 47,      // -, SourceVideoRecord*
  kSourceSettings = 66,   // -, SourceSettingsRequest*
  kColorProfile = 73,     // index, ColorProfileRecord*
};

// What the entry point answers.
enum ImporterResult : int32_t {
  kImporterSuccess = 0,
  kImporterCannotOpen = 2,     // no such file, or not a supported clip
  kImporterUnhandled = 3,      // an unknown selector, or a failed start-up
  kImporterNotApplicable = 5,  // no such frame size or colour description
  kImporterMoreSizes = 24,     // a frame size was given and another one follows
  kImporterFailure = 99,
  kImporterCapabilityAnswer = 101,
  kImporterIndexOutOfRange = 301,
};

// The operating system's handle of an open file.
using HostFileHandle = intptr_t;
inline constexpr HostFileHandle kInvalidFileHandle = -1;

// File types: four characters, the first in the highest byte.
enum class HostFileType : uint32_t {
  kMovie = 0x6D703432,  // 'mp42'
  kStill = 0x6A706567,  // 'jpeg'
};

enum class HostFileAccess : int32_t { kRead = 0, kWrite = 1 };
enum class HostStereoLayout : int32_t { kMono = 0, kSideBySide = 2 };
enum class HostColorKind : int32_t { kIccProfile = 1, kDescription = 3 };

struct HostUtilityFunctions {
  const SuiteAccess* (*getSuiteAccess)();  // null when the host offers no suites
};

#pragma pack(push, 1)

struct HostSuiteTable {
  uint8_t unused0[4];
  const HostMemoryFunctions* memory;
  uint8_t unused12[16];
  const HostUtilityFunctions* utilities;
};
static_assert(offsetof(HostSuiteTable, memory) == 4 && offsetof(HostSuiteTable, utilities) == 28);

// Passed with every selector.
struct StandardParameters {
  int32_t interfaceVersion;
  uint8_t unused4[8];
  const HostSuiteTable* suites;
};
static_assert(offsetof(StandardParameters, suites) == 12);

struct ImporterInformation {
  uint8_t unused0[8];
  int64_t fixed8;
  uint8_t unused16[16];
  int32_t fixed32;
  int32_t fixed36;
  int64_t fixed40;
  int32_t fixed48;
  int32_t fixed52;
  uint8_t unused56[8];
  int64_t fixed64;
  int32_t fixed72;
  uint8_t unused76[69];
  int32_t fixed145;
  int32_t fixed149;
};
static_assert(offsetof(ImporterInformation, fixed32) == 32);
static_assert(offsetof(ImporterInformation, fixed64) == 64);
static_assert(offsetof(ImporterInformation, fixed145) == 145);

struct FormatDescription {
  HostFileType fileType;
  uint8_t unused4[4];
  uint32_t fixed8;
  char name[256];
  char shortName[32];
  char extensions[256];  // each ended by a zero, the list by a second one
};
static_assert(offsetof(FormatDescription, name) == 12);
static_assert(offsetof(FormatDescription, shortName) == 268);
static_assert(offsetof(FormatDescription, extensions) == 300);

struct FileOpenRecord {
  uint8_t unused0[8];
  HostFileType fileType;  // out
  const char16_t* path;
  HostFileHandle file;  // out
  uint8_t unused28[8];
  HostHandle privateData;  // null at a file's first open, when the importer makes it
  uint8_t unused44[4];
  HostFileAccess access;
};
static_assert(offsetof(FileOpenRecord, path) == 12 && offsetof(FileOpenRecord, file) == 20);
static_assert(offsetof(FileOpenRecord, privateData) == 36);
static_assert(offsetof(FileOpenRecord, access) == 48);

// The host gives importerId, privateData and settings; the importer fills the rest.
struct FileInformation {
  uint8_t hasVideo;
  uint8_t hasAudio;
  int32_t width;
  int32_t height;
  uint8_t unused10[2];
  uint16_t depth;
  uint32_t codec;
  uint8_t fixed18;
  uint8_t unused19[3];
  uint8_t depthCode;
  uint8_t unused23[8];
  uint8_t isStill;
  uint8_t stillCode;
  uint8_t unused33;
  int32_t pixelAspectNumerator;
  int32_t pixelAspectDenominator;
  uint8_t unused42[4];
  int32_t importerId;
  int32_t fixed50;
  int32_t fixed54;
  int32_t fixed58;
  uint8_t unused62[36];
  int32_t fixed98;
  uint8_t unused102[60];
  int32_t timeScale;
  int32_t sampleDelta;
  int32_t duration;  // in units of the time scale
  int32_t audioChannels;
  float audioSampleRate;
  int32_t audioSampleCode;
  int64_t audioSamples;
  int32_t fixed194;
  HostHandle privateData;
  const void* settings;  // a VRSettingsRecord, as long as its own size field says
  uint8_t fixed214;
  uint8_t unused215[4622];
  char16_t sourceSettingsEffect[256];
  uint8_t unused5349[8];
  int32_t projection;
  HostStereoLayout stereoLayout;
  int32_t horizontalViewDegrees;
  int32_t verticalViewDegrees;
};
static_assert(offsetof(FileInformation, depth) == 12 && offsetof(FileInformation, depthCode) == 22);
static_assert(offsetof(FileInformation, isStill) == 31);
static_assert(offsetof(FileInformation, pixelAspectNumerator) == 34);
static_assert(offsetof(FileInformation, importerId) == 46);
static_assert(offsetof(FileInformation, fixed98) == 98);
static_assert(offsetof(FileInformation, timeScale) == 162);
static_assert(offsetof(FileInformation, audioSamples) == 186);
static_assert(offsetof(FileInformation, privateData) == 198);
static_assert(offsetof(FileInformation, fixed214) == 214);
static_assert(offsetof(FileInformation, sourceSettingsEffect) == 4837);
static_assert(offsetof(FileInformation, projection) == 5357);

struct FileAccessRecord {
  uint64_t key;  // the host's identifier of this import
  uint8_t unused8[4];
  const char16_t* path;
};
static_assert(offsetof(FileAccessRecord, path) == 12);

// Asked twice: with length 0 the importer answers the length it needs, then it fills the record.
struct SettingsRequest {
  void* record;
  int32_t length;
};
static_assert(offsetof(SettingsRequest, length) == 8);

struct FrameSizeRecord {
  HostHandle privateData;
  uint8_t unused8[12];
  int32_t index;
  int32_t width;   // out
  int32_t height;  // out
};
static_assert(offsetof(FrameSizeRecord, index) == 20 && offsetof(FrameSizeRecord, height) == 28);

struct PixelFormatRecord {
  HostHandle privateData;
  HostPixelFormat pixelFormat;  // out
};
static_assert(offsetof(PixelFormatRecord, pixelFormat) == 8);

struct SourceVideoRecord {
  HostHandle privateData;
  uint8_t unused8[4];
  int64_t time;         // in the host's ticks
  FrameFormat* format;  // a size of 0 x 0 asks for the full size and is replaced by it
  uint8_t unused28[8];
  HostFrame* frame;  // out; the host disposes of it
  const void* settings;
  int32_t settingsLength;
  uint8_t unused56[16];
  int32_t requestKindA;
  int32_t requestKindB;
};
static_assert(offsetof(SourceVideoRecord, time) == 12 && offsetof(SourceVideoRecord, frame) == 36);
static_assert(offsetof(SourceVideoRecord, settingsLength) == 52);
static_assert(offsetof(SourceVideoRecord, requestKindA) == 72);

struct AudioRecord {
  int64_t start;  // negative: where the last request ended
  uint32_t count;
  float* const* buffers;  // one for each channel
  HostHandle privateData;
};
static_assert(offsetof(AudioRecord, buffers) == 12 && offsetof(AudioRecord, privateData) == 20);

struct SourceSettingsRequest {
  void* const* reply;  // points to the pointer to a SourceSettingsReply
  int32_t replySize;
  HostHandle privateData;
};
static_assert(offsetof(SourceSettingsRequest, privateData) == 12);

// A movie fills the description. A still answers its profile's size when there is no buffer, and
// otherwise its profile and name.
struct ColorProfileRecord {
  HostHandle privateData;
  HostColorKind kind;
  uint8_t unused12[4];
  int32_t profileSize;
  uint8_t unused20[4];
  void* profile;
  HostString profileName;
  int32_t primaries;
  int32_t transfer;
  int32_t matrix;
  int32_t bitDepth;
  int32_t fullRange;
  int32_t fixed68;
};
static_assert(offsetof(ColorProfileRecord, profileSize) == 16);
static_assert(offsetof(ColorProfileRecord, profile) == 24);
static_assert(offsetof(ColorProfileRecord, primaries) == 48);

#pragma pack(pop)

// Answers an ImporterResult.
using ImporterEntryFunction = int32_t (*)(ImporterSelector selector,
                                          const StandardParameters* standard, void* parameter1,
                                          void* parameter2);
inline constexpr const char* kImporterEntryName = "xImportEntry";

}  // namespace vyr
