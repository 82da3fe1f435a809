#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "abi/importer.h"
#include "abi/settings_record.h"
#include "host/acquired_suite.h"
#include "host/clip/vr180_wrapper.h"

namespace vyr {

// The suites that serving a clip takes. Any of them may be empty.
struct ImporterSuites {
  explicit ImporterSuites(const SuiteAccess* access)
      : frameCreator(access),
        frameCache(access),
        frame(access),
        time(access),
        string(access),
        memoryManager(access) {}

  AcquiredSuite<FrameCreatorSuite> frameCreator;
  AcquiredSuite<FrameCacheSuite> frameCache;
  AcquiredSuite<FrameSuite> frame;
  AcquiredSuite<TimeSuite> time;
  AcquiredSuite<StringSuite> string;
  AcquiredSuite<MemoryManagerSuite> memoryManager;
};

// What the importer knows of one imported file. The host keeps it in one of its handles from the
// file's first open to its disposal, also while the file is closed. The host may move the block, so
// nothing in it points into it.
struct ImporterPrivateData {
  static constexpr uint32_t kHandleSize = 792;

  // Null while the file is closed, and after a failed open.
  VR180Wrapper* OpenClip() const { return clip && clip->IsOpen() ? clip.get() : nullptr; }

  std::unique_ptr<VR180Wrapper> clip;
  bool firstOpen = true;        // the file has never been closed
  ClipDescription description;  // from the first open that succeeded

  // From the host's request for the file's information on.
  std::optional<ImporterSuites> suites;
  int32_t importerId = 0;
  int64_t ticksPerFrame = 0;  // 0 for a still
  int64_t lastAudioPosition = 0;
  bool frameCacheReserved = false;
  CalibrationResult calibration;
  uint32_t settingsSize = 0;
  int32_t settingsVersion = 0;
};
static_assert(sizeof(ImporterPrivateData) <= ImporterPrivateData::kHandleSize);

}  // namespace vyr
