// Opening a movie and indexing all its tracks: against ffprobe, and as the sample count grows.

#include <malloc.h>

#include <array>
#include <stdexcept>

#include "bench/support/measure.h"
#include "container/stream_info.h"
#include "platform/text.h"
#include "tests/support/environment.h"
#include "tests/support/movie_builder.h"

namespace vyr::bench {
namespace {

constexpr int kRuns = 5;
constexpr uint32_t kFramesPerHour = 60 * 3600;

struct IndexCost {
  double seconds;
  uint64_t records;
};

IndexCost OpenAndIndex(const std::u16string& path) {
  uint64_t records = 0;
  const double seconds = BestSeconds(kRuns, [&] {
    QnpStreamInfo recording;
    if (!recording.Open({path})) throw std::runtime_error("the movie does not open");
    records = 0;
    for (uint32_t stream = 0; stream < recording.GetStreamCount(); ++stream) {
      records += recording.GetMediaStreamInfo(stream)->GetSampleRecordCount();
    }
  });
  return {seconds, records};
}

// Tiny pictures, since only the tables matter.
void MakeOneHourMovie(const std::string& path) {
  RunCommand(
      "ffmpeg -v error -y -f lavfi -i color=size=16x16:rate=60 "
      "-f lavfi -i anullsrc=sample_rate=48000 -t 3600 -c:v libx264 -preset ultrafast "
      "-bf 2 -g 30 -threads 1 -c:a aac -brand mp42 " +
      Quoted(path));
  RunCommand("printf QAEP | dd bs=1 seek=16 conv=notrunc status=none of=" + Quoted(path));
}

void OneHourMovie(benchmark::State& state) {
  const std::string path = CachedMedia("one_hour.mp4", MakeOneHourMovie);
  const IndexCost ours = OpenAndIndex(platform::ToUtf16(path));
  Report(state, ours.seconds);
  const double probe = BestSeconds(kRuns, [&] { RunCommand("ffprobe -v error " + Quoted(path)); });
  const double startUp = BestSeconds(kRuns, [] { RunCommand("ffprobe -version"); });
  state.counters["records"] = static_cast<double>(ours.records);
  state.counters["x_ffprobe"] = probe / ours.seconds;
  state.counters["x_ffprobe_less_start"] = (probe - startUp) / ours.seconds;
}
BENCHMARK(OneHourMovie)->Apply(Once);

// A sample table whose rows, counted from 1, are what `row` answers. Unlike test::Table it leaves
// no heap of freed rows behind, which would spare a small index the page faults that a large one
// has.
test::Bytes Table(std::string_view type, uint32_t rows, const auto& row) {
  std::vector<uint32_t> words = {rows};
  for (uint32_t number = 1; number <= rows; ++number) {
    for (const uint32_t word : row(number)) words.push_back(word);
  }
  return test::FullBox(type, {test::Words(words)});
}

// With a run of its own for every sample and every chunk: the longest tables a movie can have.
test::Bytes MovieOf(uint32_t samples, uint32_t samplesPerChunk) {
  const uint32_t chunks = samples / samplesPerChunk;
  const auto timeRun = [](uint32_t sample) { return std::array{1u, 100 + sample % 2}; };
  const auto chunkRun = [&](uint32_t chunk) { return std::array{chunk, samplesPerChunk, 1u}; };
  const auto chunkOffset = [](uint32_t) { return std::array{test::kMediaOffset}; };
  const test::TrackPlan track{
      .duration = uint64_t{samples} * 101,
      .tables = test::Join({Table("stts", samples, timeRun), Table("ctts", samples, timeRun),
                            Table("stsc", chunks, chunkRun), Table("stco", chunks, chunkOffset),
                            test::SampleSizeTable(std::vector<uint32_t>(samples, 1))})};
  return test::MovieFile({test::MovieHeader(), test::TrackBox(track)});
}

// Linear growth keeps the cost of a sample the same in a movie four times as long.
void Growth(benchmark::State& state) {
  // Left to itself the allocator recycles blocks of up to 32 MiB, which would spare only the
  // shorter movie its page faults.
  mallopt(M_MMAP_THRESHOLD, 128 << 10);
  mallopt(M_TRIM_THRESHOLD, 128 << 10);
  const test::ScratchFolder folder;
  const auto samplesPerChunk = static_cast<uint32_t>(state.range(0));
  const auto cost = [&](uint32_t hours) {
    return OpenAndIndex(
        folder.Write(u"movie.mp4", MovieOf(hours * kFramesPerHour, samplesPerChunk)));
  };
  const auto nanoseconds = [](IndexCost cost) {
    return 1e9 * cost.seconds / static_cast<double>(cost.records);
  };
  const IndexCost shorter = cost(3);
  const IndexCost longer = cost(12);
  Report(state, longer.seconds);
  state.counters["ns_per_sample"] = nanoseconds(longer);
  state.counters["per_sample_12h_to_3h"] = nanoseconds(longer) / nanoseconds(shorter);
}
BENCHMARK(Growth)->ArgName("samples_per_chunk")->Arg(1)->Arg(4000)->Apply(Once);

}  // namespace
}  // namespace vyr::bench
