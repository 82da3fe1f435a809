// The whole plug-in against ffmpeg's decoder and v360 filter: the time of the whole process, with
// opening and calibration, for the same frames of the same file.
#include <algorithm>

#include "bench/support/measure.h"
#include "bench/support/movies.h"
#include "platform/text.h"
#include "tests/support/paths.h"

namespace vyr::bench {
namespace {

constexpr int kRuns = 3;

// Answers the complete cost of the fastest run, so the memory shown belongs to the same run as the
// time. kRuns must stay above 0, since the minimum of an empty list is undefined.
CommandCost Cheapest(const std::string& command) {
  std::vector<CommandCost> costs;
  for (int run = 0; run < kRuns; ++run) costs.push_back(RunCommand(command));
  return std::ranges::min(costs, {}, &CommandCost::seconds);
}

void WholeProcess(benchmark::State& state, const char* format) {
  // The movie is made here if it is missing, before any command is timed, and quoted once for all
  // three.
  const std::string movie = Quoted(CameraMovie(format, state.range(0)));
  const CommandCost ours =
      Cheapest(Quoted(platform::ToUtf8(test::PackageFolder()) + "/vyr-host") + " frames " + movie);
  const CommandCost peer =
      Cheapest("ffmpeg -v error -i " + movie +
               " -vf v360=fisheye:hequirect:cubic:in_stereo=sbs:out_stereo=sbs:w=" +
               std::to_string(state.range(0) / 2) + ":h=" + std::to_string(state.range(0) / 2) +
               " -f null -");
  const CommandCost wine =
      Cheapest(Quoted(VYR_ROOT "/scripts/wine") + ' ' +
               Quoted(VYR_ROOT "/build/windows/dist/vyr-host.exe") + " frames " + movie);

  // The rates hold only while each command works through all kMovieFrames frames: 120 frames in 4
  // s give 30.
  state.counters["fps"] = kMovieFrames / Report(state, ours.seconds);
  state.counters["fps_wine"] = kMovieFrames / wine.seconds;
  // Peer over ours, so 2 means that ffmpeg took twice as long.
  state.counters["x_ffmpeg"] = peer.seconds / ours.seconds;
  state.counters["MiB"] = ours.peakMiB;
  state.counters["MiB_ffmpeg"] = peer.peakMiB;
}
BENCHMARK_CAPTURE(WholeProcess, h264, "h264")->Arg(4096)->Arg(8192)->Apply(Once);
BENCHMARK_CAPTURE(WholeProcess, hevc, "hevc")->Arg(4096)->Arg(8192)->Apply(Once);

}  // namespace
}  // namespace vyr::bench
