/*
 * Checks that importing, rendering and closing clips again and again leaves the process as it was.
 * One batch of twenty imports runs first to load the libraries, then ten more batches run between
 * two measurements of threads, handles and heap.
 */
#include <chrono>
#include <thread>

#include "tests/e2e/module_test.h"
#include "tests/e2e/process_usage.h"

namespace vyr::test {
namespace {

using Leaks = ModuleTest;

// The system takes a moment to strike a joined thread from its lists.
ProcessUsage SettledUsage() {
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  return MeasureProcessUsage();
}

void Use(editor::Clip& clip) {
  const editor::EffectPanel panel(clip);
  clip.Render({.size = {160, 80}, .kindB = 5});
  if (clip.Information().hasAudio) clip.ReadAudio(0, 100);
}

TEST_F(Leaks, TwoHundredImportsLeaveNothingBehind) {
  constexpr int kRounds = 10;
  constexpr size_t kAacDecodersPerRound = 3;  // the clip's, and one for each calibration
  // Two calibrated clips and 6 x 3 uncalibrated ones make the twenty.
  const auto importTwenty = [this] {
    for (const char* name : {"h264_aac.mp4", "adobergb.jpg"}) {
      editor::Clip calibrated(m_plugin, FixturePath(name));
      Use(calibrated);
    }
    for (int time = 0; time < 6; ++time) {
      for (const char* name : {"h264_twos.mp4", "hevc_ipcm4.mp4", "srgb.jpg"}) {
        const auto clip = Import(name);
        Use(*clip);
        // The odd times close the clip by hand; the even ones destroy it while it is still open.
        if (time % 2) clip->Close();
      }
    }
  };

  importTwenty();  // loads the libraries, which stay
  const ProcessUsage before = SettledUsage();
  for (int round = 0; round < kRounds; ++round) importTwenty();
  const ProcessUsage after = SettledUsage();

  EXPECT_EQ(after.threads, before.threads);
  EXPECT_LE(after.handles, before.handles + HandlesTakenBySystem(kRounds * kAacDecodersPerRound));
  // Ten batches are 200 imports, so the limit is 51,200 bytes, and a leak of 256 bytes in each
  // import fails.
  EXPECT_LT(after.heapBytes, before.heapBytes + 200 * 256);
}

}  // namespace
}  // namespace vyr::test
