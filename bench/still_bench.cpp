// An 8K still from its file to RGB pixels, against ffmpeg doing the same and against the bare
// libjpeg-turbo calls that the image library stands on.
#include <cstdio>
#include <memory>

#include "bench/support/measure.h"
#include "bench/support/movies.h"
#include "clipinfo/image_library.h"
#include "decoding/still_decoder.h"
#include "platform/file.h"
#include "platform/text.h"
#include "tests/support/paths.h"

// After <cstdio>, which it needs.
#include <jpeglib.h>

namespace vyr::bench {
namespace {

constexpr int kRuns = 5;

void DecodeWithLibjpeg(const std::u16string& path) {
  const std::vector<uint8_t> jpeg = platform::ReadWholeFile(path).value();
  jpeg_error_mgr errors;
  jpeg_decompress_struct info;
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, jpeg.data(), jpeg.size());
  jpeg_read_header(&info, TRUE);
  jpeg_start_decompress(&info);
  const size_t rowBytes = size_t{info.output_width} * info.output_components;
  const auto pixels = std::make_unique_for_overwrite<uint8_t[]>(rowBytes * info.output_height);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = &pixels[rowBytes * info.output_scanline];
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_destroy_decompress(&info);
}

void Still8K(benchmark::State& state) {
  const std::string still = CameraStill(8192);
  const std::u16string path = platform::ToUtf16(still);
  LoadImageLibrary(test::LibraryFolder());
  const double ours = Report(state, BestSeconds(kRuns, [&] { DecodeStillImage(path).value(); }));
  state.counters["x_libjpeg"] = BestSeconds(kRuns, [&] { DecodeWithLibjpeg(path); }) / ours;
  state.counters["x_ffmpeg"] =
      FfmpegSeconds(kRuns, "-i " + Quoted(still) + " -pix_fmt rgb24 -f null -") / ours;
}
BENCHMARK(Still8K)->Apply(Once);

}  // namespace
}  // namespace vyr::bench
