// The colour conversions at 8192x4096 on all cores, against a parallel copy of the source frame.

#include <cstring>
#include <vector>

#include "bench/support/measure.h"
#include "colour/color_matching.h"
#include "colour/fourcc_converter.h"
#include "colour/lut_converter.h"
#include "colour/nv12_converter.h"
#include "foundation/host_environment.h"
#include "foundation/worker_pool.h"
#include "platform/path.h"
#include "tests/support/noise_bytes.h"
#include "tests/support/paths.h"

namespace vyr::bench {
namespace {

using Bytes = std::vector<uint8_t>;

constexpr size_t kWidth = 8192;
constexpr size_t kHeight = 4096;
constexpr size_t kPixels = kWidth * kHeight;
constexpr int kRuns = 9;

// Times `convert` first and then a copy of `src` split over a pool of its own. The counter is
// their ratio, so 3 means that converting took three times as long as copying the source.
void CompareWithCopy(benchmark::State& state, const Bytes& src,
                     const std::function<bool()>& convert) {
  bool converted = true;
  // One failed run clears the flag for good, and the remaining runs still execute.
  const double ours = Report(state, BestSeconds(kRuns, [&] { converted &= convert(); }));
  if (!converted) return state.SkipWithError("the conversion failed");

  KroQueueThread pool(GetWorkerCount(), GetWorkerCount());
  // Filled with zeros when made, so its pages are already in memory before the first timed copy.
  Bytes copy(src.size());
  // The task counts bytes in int32_t, so a source has to stay below 2 GiB. The largest here, four
  // bytes a pixel, is 128 MiB.
  RangeTask task(src.size(), [&](int32_t first, int32_t end) {
    std::memcpy(copy.data() + first, src.data() + first, end - first);
  });
  state.counters["memcpy_times"] = ours / BestSeconds(kRuns, [&] { pool.Run(task); });
}

void Repack(benchmark::State& state, FourCC from, size_t srcRowBytes, FourCC to,
            size_t dstRowBytes) {
  const Bytes src = test::NoiseBytes(srcRowBytes * kHeight);
  Bytes dst(dstRowBytes * kHeight);
  CThConvertFourCC converter;
  // Threads are started and the formats chosen before timing, so only Convert is measured. Convert
  // is not told srcRowBytes, which merely sizes the source here.
  converter.StartWorkers();
  converter.Configure(from, to);
  CompareWithCopy(state, src, [&] {
    return converter.Convert(kWidth, kHeight, src.data(), dst.data(), dstRowBytes);
  });
}
// v210 rows are padded to whole groups of 48 pixels in 128 bytes: 8192 pixels need 171 groups,
// hence 21888 bytes.
BENCHMARK_CAPTURE(Repack, v216_to_v210, PixelCode("v216"), 4 * kWidth, PixelCode("v210"),
                  (kWidth + 47) / 48 * 128)
    ->Apply(Once);
BENCHMARK_CAPTURE(Repack, R24P_to_xrgb, PixelCode("R24P"), 3 * kWidth, PixelCode("xrgb"),
                  4 * kWidth)
    ->Apply(Once);

// With the making of the converter and its tables, as when a clip opens.
void Lut(benchmark::State& state, LutColorType type, bool x210) {
  Bytes src = test::NoiseBytes(x210 ? 4 * kPixels : kPixels * 3 / 2), rgb(3 * kPixels);
  // Keeps ten bits in each 16-bit sample by clearing the top six bits of its high byte: FF FF
  // becomes FF 03, which is 1023. NV12 noise is left as it is, since any byte is a sample there.
  for (size_t high = 1; x210 && high < src.size(); high += 2) src[high] &= 3;
  LoadLutLibrary(platform::JoinPath(test::LibraryFolder(), u"HulLUTUtil.dll"));
  CompareWithCopy(state, src, [&] {
    // A converter that could not be made counts as a failed conversion, because && stops before
    // the null pointer is used.
    const auto converter = CreateLUTUtilLib(type, false, kWidth, kHeight);
    return converter && (x210 ? converter->ConvertX210toRGB24(src.data(), rgb.data())
                              : converter->ConvertNV12toRGB24(src.data(), rgb.data()));
  });
}
BENCHMARK_CAPTURE(Lut, NV12_Bt709, LutColorType::kBt709, false)->Apply(Once);
BENCHMARK_CAPTURE(Lut, X210_Bt709, LutColorType::kBt709, true)->Apply(Once);
BENCHMARK_CAPTURE(Lut, X210_Log, LutColorType::kWideGamutQlog3, true)->Apply(Once);
BENCHMARK_CAPTURE(Lut, X210_Hlg, LutColorType::kBt2020Hlg, true)->Apply(Once);

void MatchStill(benchmark::State& state) {
  const std::u16string folder = test::LibraryFolder();
  const std::u16string profilePath = platform::JoinPath(folder, u"Bin", u"AdobeRGB.icc");
  // Set up once, outside the timing; the profile is also read here, and value() throws when the
  // file cannot be read.
  InitColorMatching(platform::JoinPath(folder, u"Tincta32P.dll"),
                    platform::JoinPath(folder, u"Bin", u"sRGB Profile.icc"), profilePath);
  const Bytes profile = ReadWholeFile(profilePath).value();
  const RGBImageDesc picture = {.width = kWidth,
                                .height = kHeight,
                                .rowBytes = 3 * kWidth,
                                .data = test::NoiseBytes(3 * kPixels)};
  CompareWithCopy(state, picture.data, [&] {
    // Made anew in each run, so the memory for the result is paid for every time.
    RGBImageDesc matched;
    return MatchImageColors(picture, profile, matched) == ColorMatchingResult::kOk;
  });
}
BENCHMARK(MatchStill)->Apply(Once);

void RgbToNV12(benchmark::State& state) {
  const Bytes rgb = test::NoiseBytes(3 * kPixels);
  const auto converter = CreateNV12Converter({.width = kWidth, .height = kHeight});
  // One buffer serves every run, so its allocation is not timed.
  const FrameBuffer nv12 = converter->AllocateBuffer();
  CompareWithCopy(state, rgb, [&] {
    converter->ConvertRGBtoNV12Contiguous(rgb.data(), 3 * kWidth, nv12.data.get());
    return true;
  });
}
BENCHMARK(RgbToNV12)->Apply(Once);

}  // namespace
}  // namespace vyr::bench
