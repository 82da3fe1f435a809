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

TEST_F(Leaks, TwoHundredImportsLeaveNothingBehind) {
  constexpr std::string_view kClips[] = {"h264_aac.mp4", "hevc_ipcm4.mp4", "adobergb.jpg"};
  const auto importAndUse = [this, &kClips](int round) {
    const std::string_view name = kClips[round % std::size(kClips)];
    const bool calibrate = round % 50 < std::ssize(kClips);
    const auto clip =
        calibrate ? std::make_unique<editor::Clip>(m_plugin, FixturePath(name)) : Import(name);
    const editor::EffectPanel panel(*clip);
    clip->Render({.size = {160, 80}, .kindB = 5});
    if (clip->Information().hasAudio) clip->ReadAudio(0, 100);
    if (round % 2) clip->Close();
  };

  // The first rounds load the libraries, which stay.
  for (int round = 0; round < 6; ++round) importAndUse(round);
  const ProcessUsage before = SettledUsage();
  for (int round = 4; round < 204; ++round) importAndUse(round);
  const ProcessUsage after = SettledUsage();

  EXPECT_EQ(after.threads, before.threads);
  EXPECT_EQ(after.handles, before.handles);
  EXPECT_LT(after.heapBytes, before.heapBytes + 200 * 256);
}

}  // namespace
}  // namespace vyr::test
