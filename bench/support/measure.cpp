/*
 * Times work in this process or in a shell child and hands the result to Google Benchmark as
 * manual time. Child processes go through RunCommand, which turns any failure into an exception,
 * so a time is never reported for a command that failed. Large input files are made once and kept
 * between runs.
 */
#include "bench/support/measure.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <limits>
#include <stdexcept>

namespace vyr::bench {

void Once(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

double Report(benchmark::State& state, double seconds) {
  // Once() allows a single iteration, so the time shown is `seconds` itself.
  for (auto _ : state) state.SetIterationTime(seconds);
  return seconds;
}

double BestSeconds(int runs, const std::function<void()>& work) {
  using Clock = std::chrono::steady_clock;
  double best = std::numeric_limits<double>::infinity();
  for (int run = 0; run < runs; ++run) {
    const auto start = Clock::now();
    work();
    best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
  }
  return best;
}

CommandCost RunCommand(const std::string& command) {
  // The redirection applies to the shell itself and so to every command in the script; error
  // output stays visible.
  const std::string script = "exec </dev/null >/dev/null; " + command;
  const char* const argv[] = {"sh", "-c", script.c_str(), nullptr};
  // Stays -1 when the shell cannot be started, so that case throws below as well.
  int status = -1;
  rusage usage = {};
  const double seconds = BestSeconds(1, [&] {
    pid_t child;
    if (posix_spawnp(&child, "sh", nullptr, nullptr, const_cast<char**>(argv), environ) == 0) {
      wait4(child, &status, 0, &usage);
    }
  });
  if (status != 0) throw std::runtime_error("Failed: " + command);
  // Linux counts ru_maxrss in KiB: 524288 becomes 512 MiB.
  return {.seconds = seconds, .peakMiB = usage.ru_maxrss / 1024.0};
}

double FfmpegSeconds(int runs, const std::string& options) {
  const auto seconds = [&](const std::string& arguments) {
    return BestSeconds(runs, [&] { RunCommand("ffmpeg -v error " + arguments); });
  };
  return seconds(options) - seconds("-version");
}

std::string Quoted(const std::string& text) {
  std::string word = "'";
  // A quote closes the word, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
  for (const char c : text) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return word + '\'';
}

std::string CachedMedia(const std::string& name,
                        const std::function<void(const std::string&)>& make) {
  const std::filesystem::path folder = VYR_MEDIA;
  if (!exists(folder / name)) {
    create_directories(folder);
    // Written under another name and renamed when complete, so an interrupted `make` leaves no
    // partial file to be taken for the real one.
    const auto draft = folder / ("draft-" + name);
    remove(draft);
    make(draft);
    rename(draft, folder / name);
  }
  return folder / name;
}

}  // namespace vyr::bench
