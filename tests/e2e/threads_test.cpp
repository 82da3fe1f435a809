/*
 * Loads the plugin from eight threads together, one thread to a clip, and checks the frames served
 * and the calibrations run. Both tests go through one helper that holds the threads at a latch
 * until the last has started. The second test swaps in a calibration function that counts its
 * calls in the atomics below. These are not reset, so the exact totals rely on the process
 * starting them at zero.
 */
#include <atomic>
#include <chrono>
#include <latch>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "abi/calibration_library.h"
#include "platform/library.h"
#include "tests/clips/test_clips.h"
#include "tests/e2e/module_test.h"
#include "tests/e2e/view.h"
#include "tests/support/fresh_process.h"
#include "tests/support/package_copy.h"

namespace vyr::test {
namespace {

constexpr std::string_view kEightClips[] = {"h264_aac.mp4",   "h264_twos.mp4", "hevc_twos4.mp4",
                                            "hevc_ipcm4.mp4", "screen.mp4",    "compact.mp4",
                                            "srgb.jpg",       "adobergb.jpg"};

// The latch is declared before the threads, so the vector joins them before the latch and the
// captured references go away.
void ForAllClipsAtOnce(const std::function<void(std::string_view)>& work) {
  std::latch start(std::size(kEightClips));
  std::vector<std::jthread> threads;
  for (const std::string_view name : kEightClips) {
    try {
      threads.emplace_back([&, name] {
        start.arrive_and_wait();
        EXPECT_NO_THROW(work(name)) << name;
      });
    } catch (const std::system_error&) {
      ADD_FAILURE() << "no thread for " << name;
      start.count_down();  // the others must not wait for it
    }
  }
}

// In a fresh process the threads also meet at every library's first use.
TEST(Threads, EightClipsAreServedAtOnce) {
  InFreshProcess([] {
    const editor::Plugin plugin(PackageFolder());
    ForAllClipsAtOnce([&plugin](std::string_view name) {
      editor::Clip clip(plugin, FixturePath(name));
      editor::EffectPanel(clip).Check(kLensMaskParameter, true);
      const clip_maker::Rig rig(RecipeOf(name));
      // A clip of one frame gets index 0 for all four steps, while kindB still goes through 5, 0,
      // 1, 5.
      for (const int step : {5, 0, 1, 5}) {
        const int index = step % clip.FrameCount();
        EXPECT_EQ(View(clip, {.index = index, .kindB = step}).FrameNumber(rig), index) << name;
        if (clip.Information().hasAudio) clip.ReadAudio(-1, 2000);
      }
    });
  });
}

std::atomic<int> running = 0;
std::atomic<int> mostRunning = 0;
std::atomic<int> calls = 0;

// Slow enough for the others to queue up, and failing in both ways that there are.
int32_t CountingCalibration(const CalibImage*, const char*, const char*, const char*, int32_t,
                            CalibResultBlock*) {
  const int now = ++running;
  // A failed exchange reloads `most`, so the loop ends once the stored maximum is at least `now`,
  // whichever thread stored it.
  for (int most = mostRunning; most < now && !mostRunning.compare_exchange_weak(most, now);) {
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
  --running;
  // Even calls throw and odd ones return -1, so 16 calls fail eight times in each way.
  if (++calls % 2 == 0) throw std::runtime_error("out of memory");
  return -1;
}

TEST(Threads, AtMostTwoCalibrationsRunAndAFailedOneMakesRoom) {
  InFreshProcess([] {
    const PackageCopy package;
    package.Install(DoublePath("calibration-1.1.9.9.dll"), u"AlignraLib.dll");
    platform::Library::Load(package.LibraryPath(u"AlignraLib.dll"))
        .value()
        .Find<void (*)(CalibFunction)>("SetCalibHandler")(CountingCalibration);

    const editor::Plugin plugin(package.Path());
    ForAllClipsAtOnce([&plugin](std::string_view name) {
      editor::Clip clip(plugin, FixturePath(name));
      EXPECT_EQ(clip.Settings().calibration.valid, 0);
      // A record made for another class of lens is calibrated when the clip is described.
      clip.SetSettings({.calibration = {.lensClass = 7}, .parallaxCorrection = 1});
      clip.FetchInformation();
      clip.Render({.size = {160, 80}});
    });
    // That is two calls per clip on average, though every calibration failed.
    EXPECT_EQ(calls, 16);
    EXPECT_EQ(mostRunning, 2);
  });
}

}  // namespace
}  // namespace vyr::test
