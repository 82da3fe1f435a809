// Sequential decoding into the caller's pixel format, against ffmpeg decoding to nothing.
#include <stdexcept>

#include "bench/support/measure.h"
#include "bench/support/movies.h"
#include "decoding/sync_decoder_mc.h"
#include "platform/large_block.h"
#include "platform/text.h"
#include "tests/support/paths.h"

namespace vyr::bench {
namespace {

constexpr int kRuns = 5;

// Opening, starting the threads and closing are part of the time, as they are of ffmpeg's.
void DecodeAll(const std::string& movie, FourCC fourCC) {
  QnpStreamInfo recording;
  CSyncDecoder_MC decoder;
  if (!recording.Open({platform::ToUtf16(movie)}) ||
      !decoder.Init(recording, test::LibraryFolder())) {
    throw std::runtime_error("cannot open " + movie);
  }
  const size_t size = decoder.GetFrameBufferSize(fourCC);
  const auto picture = platform::AllocateLargeBlock(size);
  for (int frame = 0; frame < kMovieFrames; ++frame) {
    const auto decoded = decoder.DecodeFrame(frame, false, fourCC, {picture.get(), size});
    if (!decoded || decoded->index != frame || decoded->damaged) {
      throw std::runtime_error("cannot decode " + movie);
    }
  }
}

void Sequential(benchmark::State& state, const char* format, FourCC fourCC) {
  const std::string movie = CameraMovie(format, 4096);
  const double ours = Report(state, BestSeconds(kRuns, [&] { DecodeAll(movie, fourCC); }));
  const double peer = FfmpegSeconds(kRuns, "-i " + Quoted(movie) + " -f null -");
  state.counters["fps"] = kMovieFrames / ours;
  state.counters["x_ffmpeg"] = peer / ours;
}
BENCHMARK_CAPTURE(Sequential, h264_to_YUY2, "h264", PixelCode("YUY2"))->Apply(Once);
BENCHMARK_CAPTURE(Sequential, hevc_to_v216, "hevc", PixelCode("v216"))->Apply(Once);

}  // namespace
}  // namespace vyr::bench
