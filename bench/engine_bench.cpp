// The engine against cv::remap and ffmpeg's v360 filter, on all cores. A counter named x_<peer>
// says how many times faster than the peer the engine is.
#include <fstream>
#include <opencv2/imgproc.hpp>
#include <random>
#include <thread>

#include "bench/support/measure.h"
#include "clipinfo/default_calibration.h"
#include "optra/optra_impl.h"

namespace vyr::bench {
namespace {

constexpr int kRuns = 15;
constexpr CameraModelId kVyrOne = 0x00010001;

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("The engine refused");
}

// Describes a clip of `width` by half of it that has no calibration of its own, so the record is
// filled from the defaults. Throws when there are none for this camera, lens and size.
ClipOptics WideLensClip(int width) {
  ClipOptics clip;
  clip.file.lensType = LensType::kDualWide;
  clip.calibrationSource = ECalibrationSource::kDefaults;
  Require(FillDefaultCalibParam(
      clip.record, {kVyrOne, LensType::kDualWide, width, width / 2, CaptureFormatClass::kStill}));
  return clip;
}

// An engine with a source of noise and a destination, both `width` by half of it.
class Scene {
 public:
  // Members are initialised in the order of their declaration, so m_source has to stay declared
  // before m_destination, which takes its size. For YUY2 at 4096 that is 8192 bytes a row times
  // 2048 rows, or 16 MiB.
  Scene(int width, EPixelFormat format)
      : m_width(width),
        m_engine(WideLensClip(width), std::thread::hardware_concurrency(),
                 std::thread::hardware_concurrency()),
        m_source(MinimumRowBytes(format, width) * width / 2),
        m_destination(m_source.size()) {
    // The generator has its default seed, so every scene of a given size and format gets the same
    // noise.
    std::ranges::generate(m_source, std::minstd_rand());
    InitOptraSIMD();
    // The chain stops at the first refusal, and Require then throws.
    Require(m_engine.SetPixelFormat(format) &&
            m_engine.SetOutputMode(EOutputMode::kDualEquirect, width, width / 2, 0,
                                   ELayout::kSideBySide));
  }

  const KroOptraIF& Engine() const { return m_engine; }
  // Has to run before RenderMapped. RenderDirectly does without it, as DirectFrame shows.
  void BuildMap() { Require(m_engine.PrepareTransform()); }
  void RenderMapped() {
    Require(m_engine.TransformImageWithMap(m_source.data(), m_destination.data(),
                                           ELayout::kSideBySide, 0));
  }
  void RenderDirectly() {
    Require(
        m_engine.TransformImage(m_source.data(), m_destination.data(), m_width, m_width / 2, 0));
  }

 private:
  int m_width;
  KroOptraImpl m_engine;
  std::vector<uint8_t> m_source;
  std::vector<uint8_t> m_destination;
};

// One plane of a 4:2:2 picture for cv::remap, with the engine's own map in fixed point.
class OpenCvPlane {
 public:
  // `subsampling` is 1 for the luma plane and 2 for a chroma plane, which is half as wide but just
  // as high. Chroma column 100 asks the engine about picture column 200, and an answer of x = 300
  // is stored as 150.
  OpenCvPlane(const KroOptraIF& engine, int subsampling, int depth) {
    const OutputSettings output = engine.GetOutputMode();
    cv::Mat2f map(output.height, output.width / subsampling);
    // forEach may call this from several threads at once; each call writes its own entry only.
    // `at` holds the row first, then the column.
    map.forEach([&](cv::Vec2f& entry, const int* at) {
      const auto point = engine.TransformPoint(0, at[1] * subsampling, at[0]);
      // A pixel without a source point is sent so far outside that none of the 4x4 samples of the
      // cubic kernel touches the picture.
      entry = point ? cv::Vec2f(point->x / subsampling, point->y) : cv::Vec2f(-9, -9);
    });
    // Splits the map into whole positions and table indices for the fractions, a form that
    // cv::remap handles faster than floating point.
    cv::convertMaps(map, cv::noArray(), m_positions, m_fractions, CV_16SC2);
    m_source.create(map.size(), depth);
    // The upper bound is exclusive, so samples run from 0 to 255 at either depth.
    cv::randu(m_source, 0, 256);
  }

  void Remap() { cv::remap(m_source, m_destination, m_positions, m_fractions, cv::INTER_CUBIC); }

 private:
  cv::Mat m_positions, m_fractions, m_source, m_destination;
};

double OpenCvSeconds(const KroOptraIF& engine, int depth) {
  // One luma and two half-width chroma planes, together the samples of one 4:2:2 picture.
  OpenCvPlane planes[] = {{engine, 1, depth}, {engine, 2, depth}, {engine, 2, depth}};
  return BestSeconds(kRuns, [&] {
    for (OpenCvPlane& plane : planes) plane.Remap();
  });
}

struct V360Seconds {
  double setUp;
  double frame;
};

// The source is looped inside the filter graph, so that no copy of a frame is counted.
V360Seconds MeasureV360(int width, const std::string& pixelFormat) {
  constexpr int kFrames = 41;
  const auto run = [&](int frames, const std::string& filter) {
    // The test source yields a single picture and the loop filter repeats it, so `loop` is one
    // less than the frames wanted: 0 for one frame, 40 for 41.
    const std::string graph = "testsrc2=s=" + std::to_string(width) + "x" +
                              std::to_string(width / 2) + ":r=1:d=1,format=" + pixelFormat +
                              ",loop=size=1:loop=" + std::to_string(frames - 1) + "," + filter;
    return BestSeconds(
        3, [&] { RunCommand("ffmpeg -v error -filter_complex " + Quoted(graph) + " -f null -"); });
  };
  const std::string v360 =
      "v360=fisheye:hequirect:cubic:in_stereo=sbs:out_stereo=sbs:ih_fov=192:iv_fov=192:w=" +
      std::to_string(width / 2) + ":h=" + std::to_string(width / 2);
  const double oneFrame = run(1, v360);
  // Start-up and set-up occur once in both runs, so the difference is 40 frames. With 0.9 s for
  // one frame and 4.9 s for 41, a frame costs 0.1 s. If the graph with the null filter takes 0.3
  // s, set-up is 0.9 - 0.1 - 0.3 = 0.5 s.
  const double frame = (run(kFrames, v360) - oneFrame) / (kFrames - 1);
  return {.setUp = oneFrame - frame - run(1, "null"), .frame = frame};
}

// The process's peak so far, so this benchmark comes first.
void PeakMemoryV216(benchmark::State& state) {
  Scene scene(state.range(), EPixelFormat::kV216);
  // Goes through both ways of rendering and a second map build, so that the peak covers them all.
  Report(state, BestSeconds(1, [&] {
           scene.BuildMap();
           scene.RenderMapped();
           scene.BuildMap();
           scene.RenderDirectly();
         }));
  std::ifstream status("/proc/self/status");
  double peakKiB = 0;
  // Skips word by word to the label, whose next word is the peak in KiB. If the label is not
  // found, the later read fails too and the peak stays 0.
  for (std::string word; status >> word && word != "VmHWM:";) continue;
  status >> peakKiB;
  state.counters["peak_MiB"] = peakKiB / 1024;
}

// `depth` and `planar` have to match `format` in bits per sample, or the peers would do different
// work. The map is built before the timing.
void MappedFrame(benchmark::State& state, EPixelFormat format, int depth, const char* planar) {
  Scene scene(state.range(), format);
  scene.BuildMap();
  const double ours = Report(state, BestSeconds(kRuns, [&] { scene.RenderMapped(); }));
  state.counters["x_cv_remap"] = OpenCvSeconds(scene.Engine(), depth) / ours;
  state.counters["x_v360"] = MeasureV360(state.range(), planar).frame / ours;
}

// A clip's first map, whose memory is still to be had.
void MapBuild(benchmark::State& state) {
  double ours = std::numeric_limits<double>::infinity();
  for (int run = 0; run < 5; ++run) {
    // A new engine for each run, made outside the clock. Repeating BuildMap on one scene would
    // reuse the memory of the map before.
    Scene scene(state.range(), EPixelFormat::kYuy2);
    ours = std::min(ours, BestSeconds(1, [&] { scene.BuildMap(); }));
  }
  state.counters["x_v360_setup"] =
      MeasureV360(state.range(), "yuv422p").setUp / Report(state, ours);
}

// Against the cheapest way through a map: one built again in the memory of the last.
void DirectFrame(benchmark::State& state, EPixelFormat format) {
  Scene scene(state.range(), format);
  const double direct = Report(state, BestSeconds(kRuns, [&] { scene.RenderDirectly(); }));
  // Below 1, rendering directly is the cheaper way for a single frame: 30 ms against 40 ms of
  // building plus 10 ms of rendering gives 0.6.
  state.counters["of_build_and_frame"] = direct / BestSeconds(kRuns, [&] {
                                           scene.BuildMap();
                                           scene.RenderMapped();
                                         });
}

void BothSizes(benchmark::internal::Benchmark* benchmark) { Once(benchmark->Arg(4096)->Arg(8192)); }

BENCHMARK(PeakMemoryV216)->Arg(8192)->Apply(Once);
BENCHMARK_CAPTURE(MappedFrame, YUY2, EPixelFormat::kYuy2, CV_8U, "yuv422p")->Apply(BothSizes);
BENCHMARK_CAPTURE(MappedFrame, v216, EPixelFormat::kV216, CV_16U, "yuv422p10")->Apply(BothSizes);
BENCHMARK(MapBuild)->Apply(BothSizes);
BENCHMARK_CAPTURE(DirectFrame, RGB24, EPixelFormat::kRgb24)->Apply(BothSizes);
BENCHMARK_CAPTURE(DirectFrame, YUY2, EPixelFormat::kYuy2)->Apply(BothSizes);

}  // namespace
}  // namespace vyr::bench
