// A benchmark here is one iteration that times our work and its peers' and reports the ratios:
//
//   void Repack(benchmark::State& state) {
//     const double ours = Report(state, BestSeconds(5, [&] { ... }));
//     state.counters["x_memcpy"] = BestSeconds(5, [&] { ... }) / ours;
//   }
//   BENCHMARK(Repack)->Apply(Once);
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace vyr::bench {

void Once(benchmark::internal::Benchmark* benchmark);

// Makes `seconds` the time that the benchmark shows, and answers it.
double Report(benchmark::State& state, double seconds);

// The shortest of some runs: other programs can only add time.
double BestSeconds(int runs, const std::function<void()>& work);

struct CommandCost {
  double seconds;
  double peakMiB;
};

// Runs a shell command without its standard output; throws when it fails.
CommandCost RunCommand(const std::string& command);

// The shortest of some runs of ffmpeg, less the time it takes to load its many libraries.
double FfmpegSeconds(int runs, const std::string& options);

// The text as one word of a shell command.
std::string Quoted(const std::string& text);

// The path of a large file kept in the build folder. When it is missing, `make` is called with a
// path (of the same extension) to write it to.
std::string CachedMedia(const std::string& name,
                        const std::function<void(const std::string&)>& make);

}  // namespace vyr::bench
