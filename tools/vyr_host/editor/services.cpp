/*
 * Provides the editor services that the module calls back into, such as memory, frames, a frame
 * cache, time and strings. The importer reaches them from Standard and the effect from Suites;
 * both paths lead to AcquireSuite, which looks up a table of functions by name and version.
 * CurrentBehaviour changes how some of them answer, and CurrentLedger counts what the module has
 * taken and not given back. The frame cache holds at most one frame for an importer id, and only
 * for ids that CacheFramesOf has let in.
 */
#include "tools/vyr_host/editor/services.h"

#include <cstring>
#include <map>
#include <mutex>
#include <string_view>
#include <vector>

#include "platform/system.h"
#include "tools/vyr_host/editor/effect.h"
#include "tools/vyr_host/editor/frame.h"

// What a HostHandle points to.
struct vyr::OpaqueHostMemory {
  // Sized once in newHandle and not resized afterwards, so a pointer from lockHandle holds until
  // the handle is disposed of. Locking therefore only counts.
  std::vector<uint8_t> bytes;
};

namespace vyr::editor {
namespace {

constexpr HostStatus kRefused = -1;
constexpr int32_t kInterfaceVersion = 24;

constexpr HostMemoryFunctions kMemory = {
    .newHandle =
        [](uint32_t size) {
          // New memory gets a visible pattern instead of zeros, so that a module which relies on
          // cleared memory shows it.
          constexpr uint8_t kNotCleared = 0xCD;
          ++CurrentLedger().handles;
          return new OpaqueHostMemory{.bytes = std::vector(size, kNotCleared)};
        },
    .disposeHandle =
        [](HostHandle handle) {
          --CurrentLedger().handles;
          delete handle;
        },
    .lockHandle = [](HostHandle handle) -> void* {
      ++CurrentLedger().locks;
      return handle->bytes.data();
    },
    .unlockHandle = [](HostHandle) { --CurrentLedger().locks; },
};

HostStatus QueryApplication(int32_t what, uint32_t* answer) {
  // Other questions are refused, and the answer is left untouched.
  if (what != AppInfoSuite::kApplicationCodeQuery) return kRefused;
  *answer = CurrentBehaviour().applicationCode;
  return kHostSuccess;
}

// The bounds are edges, so left 0 and right 1920 make a width of 1920. The padding from
// CurrentBehaviour makes rows longer than their pixels need, so the module has to step by
// getRowBytes.
HostStatus MakeFrame(HostFrame* slot, int32_t, HostPixelFormat format, const FrameBounds* bounds) {
  *slot = CreateFrame({bounds->right - bounds->left, bounds->bottom - bounds->top, format},
                      CurrentBehaviour().rowPadding);
  return *slot ? kHostSuccess : kRefused;
}

constexpr FrameSuite kFrames = {
    .dispose =
        [](HostFrame frame) {
          DisposeFrame(frame);
          return kHostSuccess;
        },
    .getPixels =
        [](HostFrame frame, int32_t, uint8_t** pixels) {
          *pixels = frame->pixels.get();
          return kHostSuccess;
        },
    .unused = nullptr,
    .getRowBytes =
        [](HostFrame frame, int32_t* rowBytes) {
          *rowBytes = frame->rowBytes;
          return kHostSuccess;
        },
};

// An entry with a null frame means that the importer may cache but has not stored anything yet.
struct CachedFrame {
  Frame frame;
  int32_t index = 0;
  std::string settings;
};
std::mutex cacheMutex;
std::map<int32_t, CachedFrame> cacheByImporter;

std::string BytesOf(const void* settings, int32_t length) {
  // Null settings become an empty string, so a frame stored without settings is found again by a
  // request without them.
  return settings ? std::string(static_cast<const char*>(settings), length) : std::string();
}

HostStatus AddToCache(int32_t importerId, int32_t, HostFrame frame, int32_t index,
                      const void* settings, int32_t settingsLength) {
  const std::lock_guard lock(cacheMutex);
  // An id without an entry is not cached, yet the importer still gets success. An entry takes its
  // own reference, so the importer keeps the one it has, and the frame stored before is given up.
  if (const auto entry = cacheByImporter.find(importerId); entry != cacheByImporter.end()) {
    entry->second = {Frame(ShareFrame(frame)), index, BytesOf(settings, settingsLength)};
  }
  return kHostSuccess;
}

HostStatus FindInCache(int32_t importerId, int32_t, int32_t index, int32_t formatCount,
                       const FrameFormat* formats, HostFrame* slot, const void* settings,
                       int32_t settingsLength) {
  const std::lock_guard lock(cacheMutex);
  const auto entry = cacheByImporter.find(importerId);
  if (entry == cacheByImporter.end()) return kRefused;
  const auto& cached = entry->second;
  // The null check comes first, since an entry can be empty and the loop below reads the frame's
  // format. The settings are compared byte by byte, so one changed setting makes the cached frame
  // unusable.
  if (!cached.frame || cached.index != index ||
      cached.settings != BytesOf(settings, settingsLength)) {
    return kRefused;
  }
  for (const FrameFormat& format : std::span(formats, formatCount)) {
    // Size and pixel format must both match exactly. A format of 0 x 0 does not match a cached
    // frame of 1920x960, because a frame keeps its real size.
    if (std::memcmp(&format, &cached.frame->format, sizeof format) == 0) {
      *slot = ShareFrame(cached.frame.get());
      return kHostSuccess;
    }
  }
  return kRefused;
}

HostStatus GetTicksPerSecond(int64_t* ticks) {
  *ticks = kTicksPerSecond;
  return kHostSuccess;
}

HostStatus GetTicksPerFrame(HostFrameRate rate, int64_t* ticks) {
  using enum HostFrameRate;
  // Rates are kept as fractions because 29.97 is really 30000/1001: one frame then lasts
  // kTicksPerSecond * 1001 / 30000 ticks. Clip::Render uses the same formula, so both sides agree
  // on where a frame starts. A rate outside the table is refused.
  constexpr struct {
    HostFrameRate rate;
    int64_t timeScale, sampleDelta;
  } kRates[] = {{k23_976, 24000, 1001}, {k24, 24, 1}, {k25, 25, 1},
                {k29_97, 30000, 1001},  {k50, 50, 1}, {k59_94, 60000, 1001}};
  for (const auto& row : kRates) {
    if (row.rate != rate) continue;
    *ticks = kTicksPerSecond * row.sampleDelta / row.timeScale;
    return kHostSuccess;
  }
  return kRefused;
}

// Our strings hold their text in place, so they take only short ones.
HostStatus MakeString(const char* text, HostString* string) {
  // The closing zero counts, since TextOf finds the end of the text by it. A text as long as the
  // whole field is therefore refused.
  const size_t size = std::strlen(text) + 1;
  if (size > sizeof string->opaque) return kRefused;
  std::memcpy(string->opaque, text, size);
  return kHostSuccess;
}

// The available bytes come from CurrentBehaviour when it sets them, otherwise from the platform,
// and are 0 when neither knows.
constexpr MemoryManagerSuite kMemoryManager = {
    .unusedFirst = nullptr,
    .getAvailableBytes =
        [](uint64_t* bytes) {
          *bytes = CurrentBehaviour().availableBytes.value_or(
              platform::AvailablePageFileBytes().value_or(0));
          return kHostSuccess;
        },
    .unused = {},
    .reserve =
        [](int32_t, uint64_t bytes) {
          // Nothing is set aside; the ledger just notes the latest amount.
          CurrentLedger().lastReservation = bytes;
          return kHostSuccess;
        },
};

constexpr AppInfoSuite kAppInfo = {.query = QueryApplication};
constexpr FrameCreatorSuite kFrameCreator = {.create = MakeFrame};
constexpr FrameCacheSuite kFrameCache = {.add = AddToCache, .find = FindInCache};
constexpr TimeSuite kTime = {.getTicksPerSecond = GetTicksPerSecond,
                             .getTicksPerFrame = GetTicksPerFrame};
constexpr StringSuite kStrings = {.unused = nullptr, .makeFromUtf8 = MakeString};

// Takes name and version from the suite's own type and then drops the type, so that different
// suites fit into one array.
struct Offer {
  template <typename Suite>
  constexpr Offer(const Suite* suite)
      : name(Suite::kName), version(Suite::kVersion), suite(suite) {}

  std::string_view name;
  int32_t version;
  const void* suite;
};

const void* FindSuite(std::string_view name, int32_t version) {
  constexpr Offer kOffers[] = {
      &kAppInfo,       &kFrameCreator,        &kFrameCache,           &kFrames, &kTime, &kStrings,
      &kMemoryManager, &kSourceSettingsSuite, &kParameterUtilitySuite};
  for (const Offer& offer : kOffers) {
    // The version must match exactly; a request for another version of a known suite finds
    // nothing.
    if (offer.name == name && offer.version == version) return offer.suite;
  }
  return nullptr;
}

HostStatus AcquireSuite(const char* name, int32_t version, const void** suite) {
  *suite = name == CurrentBehaviour().withheldSuite ? nullptr : FindSuite(name, version);
  // A withheld suite is refused just like an unknown one. The slot is null in both cases, and the
  // ledger counts only suites handed out.
  if (!*suite) return kRefused;
  ++CurrentLedger().suites;
  return kHostSuccess;
}

HostStatus ReleaseSuite(const char* name, int32_t version) {
  // The withheld suite is not looked at here, so a suite acquired before it was withheld can still
  // be given back and counted.
  if (!FindSuite(name, version)) return kRefused;
  --CurrentLedger().suites;
  return kHostSuccess;
}

constexpr SuiteAccess kSuiteAccess = {.acquire = AcquireSuite, .release = ReleaseSuite};
constexpr HostUtilityFunctions kUtilities = {.getSuiteAccess = [] { return &kSuiteAccess; }};
// The importer's way to the suites: Standard points to this table, its utilities return
// kSuiteAccess, and that acquires by name.
constexpr HostSuiteTable kSuiteTable = {
    .unused0 = {}, .memory = &kMemory, .unused12 = {}, .utilities = &kUtilities};
constexpr StandardParameters kStandard = {
    .interfaceVersion = kInterfaceVersion, .unused4 = {}, .suites = &kSuiteTable};

}  // namespace

Behaviour& CurrentBehaviour() {
  // One object for the whole process, made on first use. A change through the reference takes
  // effect from the next callback on.
  static Behaviour behaviour;
  return behaviour;
}

Ledger& CurrentLedger() {
  static Ledger ledger;
  return ledger;
}

const StandardParameters& Standard() { return kStandard; }
const HostMemoryFunctions& Memory() { return kMemory; }
const SuiteAccess& Suites() { return kSuiteAccess; }

void CacheFramesOf(int32_t importerId, bool cache) {
  const std::lock_guard lock(cacheMutex);
  if (cache) {
    // An existing entry and its frame stay as they are, so letting an id in twice loses nothing.
    // The erase below gives up the cache's reference to the frame.
    cacheByImporter.try_emplace(importerId);
  } else {
    cacheByImporter.erase(importerId);
  }
}

std::string TextOf(const HostString& string) {
  // Reads up to the closing zero that MakeString stored, so the string must have been filled
  // before.
  return reinterpret_cast<const char*>(string.opaque);
}

}  // namespace vyr::editor
