// hostile_clips FIRST COUNT: takes the damaged clips FIRST, FIRST + 1, ... through the module, as
// far as it lets them. Refusals are fine; a crash, a hang, a leak or a large allocation is not.
// scripts/hostile runs ten thousand of them.
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/path.h"
#include "tests/hostile/mutation.h"
#include "tests/support/environment.h"
#include "tests/support/paths.h"
#include "tools/vyr_host/editor/clip.h"
#include "tools/vyr_host/editor/effect.h"
#include "tools/vyr_host/editor/services.h"

namespace vyr::test {
namespace {

constexpr const char* kOriginals[] = {"h264_aac.mp4",   "h264_twos.mp4", "hevc_twos4.mp4",
                                      "hevc_ipcm4.mp4", "screen.mp4",    "single.mp4",
                                      "srgb.jpg",       "adobergb.jpg",  "single.jpg"};
constexpr unsigned kSecondsForAClip = 120;
constexpr long kMostKiB = 1024 * 1024;

struct Tally {
  int opened = 0;
  int served = 0;
  int refused = 0;
};

void Request(Tally& tally, auto request) {
  try {
    request();
    ++tally.served;
  } catch (const editor::Failure&) {
    ++tally.refused;
  }
}

void Use(editor::Clip& clip, Tally& tally) {
  editor::EffectPanel panel(clip);
  panel.Check(kTiltCorrectionParameter, true);
  panel.Check(kLensMaskParameter, true);
  Request(tally, [&] { clip.Colour(); });

  const int32_t frames = clip.FrameCount();
  for (const int32_t index : {0, 1, frames - 1})
    Request(tally, [&] { clip.Render({.index = index}); });
  for (const editor::Size size : clip.Sizes()) {
    Request(tally,
            [&] { clip.Render({.index = frames / 3, .size = size, .kindB = editor::kDirect}); });
    panel.Check(kNoConversionParameter, true);
  }

  const int64_t samples = clip.Information().audioSamples;
  for (const int64_t start : {int64_t{0}, int64_t{-1}, samples / 2, samples - 100}) {
    if (clip.Information().hasAudio) Request(tally, [&] { clip.ReadAudio(start, 3000); });
  }
}

// What is wrong after a clip is gone, or null.
const char* Complaint() {
  const editor::Ledger& ledger = editor::CurrentLedger();
  if (ledger.handles || ledger.locks || ledger.suites || editor::LiveFrames()) {
    return "the module still holds something of the host's";
  }
  rusage usage = {};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss > kMostKiB ? "it took more than 1 GiB" : nullptr;
}

int Run(uint32_t first, uint32_t count) {
  const Sandbox sandbox;
  const ScratchFolder folder;
  const editor::Plugin plugin(PackageFolder());
  Tally tally;
  for (uint32_t seed = first; seed < first + count; ++seed) {
    const std::string_view original = kOriginals[seed % std::size(kOriginals)];
    std::fprintf(stderr, "Clip %u, from %s\n", seed, original.data());
    auto bytes = ReadFixture(original);
    Mutate(bytes, seed);

    alarm(kSecondsForAClip);
    Request(tally, [&] {
      editor::Clip clip(plugin,
                        folder.Write(u"clip" + platform::Extension(FixturePath(original)), bytes));
      ++tally.opened;
      Use(clip, tally);
    });
    if (const char* complaint = Complaint()) {
      std::fprintf(stderr, "Clip %u: %s\n", seed, complaint);
      return EXIT_FAILURE;
    }
  }
  std::printf("%u clips: %d opened, %d requests served, %d refused\n", count, tally.opened,
              tally.served, tally.refused);
  // A long run in which nothing opens has not reached the code that it is meant for.
  return tally.opened >= int(count / 10) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace vyr::test

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: hostile_clips FIRST COUNT\n", stderr);
    return 2;
  }
  return vyr::test::Run(std::stoul(argv[1]), std::stoul(argv[2]));
}
