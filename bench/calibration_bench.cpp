// One automatic calibration as the editor waits for it (the picture's copy, the parameter files and
// the library), counted in frames of the engine's fastest kind: YUY2 through the map.

#include <stdexcept>

#include "bench/support/measure.h"
#include "foundation/host_environment.h"
#include "optra/calibration/alignra_startup.h"
#include "optra/optra_impl.h"
#include "optra/simd_level.h"
#include "platform/path.h"
#include "tests/support/paths.h"
#include "tools/clip_maker/camera.h"

namespace vyr::bench {
namespace {

// Nothing in main() catches this, so a refused step ends the whole run instead of leaving a time
// for work that was not done.
void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("The calibration or the engine failed");
}

void Calibration(benchmark::State& state) {
  constexpr int kRuns = 10;
  const int width = static_cast<int>(state.range());
  const int height = width / 2;
  const clip_maker::Recipe recipe = {
      .width = width, .height = height, .right = {.x = 3, .y = -4, .tilt = 1.5}, .noise = 2};
  const std::vector<uint8_t> picture = clip_maker::Camera(recipe).ShootRgb24(0);

  // Done before the clock starts, so loading the library is not part of the calibration time.
  InitOptraSIMD();
  Require(InitAlignraLib(platform::JoinPath(test::LibraryFolder(), u"AlignraLib.dll")));
  ClipOptics clip;
  clip.file.lensType = recipe.lensType;
  clip.record = RecordedCalibration(recipe);
  clip.calibrationSource = ECalibrationSource::kMakerNote;
  KroOptraImpl engine(clip, GetWorkerCount(), GetWorkerCount());

  ParallaxCalibParam values;
  CalibParamStatus status;
  const double seconds = BestSeconds(kRuns, [&] {
    Require(engine.CreateCalibParam(picture.data(), width, height, 0, true, values, status));
  });

  // The map is built here, outside the timing and before the first TransformImageWithMap, which
  // renders through it.
  Require(
      engine.SetPixelFormat(EPixelFormat::kYuy2) &&
      engine.SetOutputMode(EOutputMode::kDualEquirect, width, height, 0, ELayout::kSideBySide) &&
      engine.PrepareTransform());
  // YUY2 takes two bytes a pixel and these buffers hold three, so both are large enough: 16 MiB
  // used of 24 MiB at 4096x2048.
  std::vector<uint8_t> frame(picture.size());
  // Calibration time over frame time: 0.5 s against 0.01 s a frame shows as 50.
  state.counters["mapped_frames"] = Report(state, seconds) / BestSeconds(kRuns, [&] {
                                      Require(engine.TransformImageWithMap(
                                          picture.data(), frame.data(), ELayout::kSideBySide, 0));
                                    });
}

BENCHMARK(Calibration)->Arg(4096)->Arg(8192)->Apply(Once);

}  // namespace
}  // namespace vyr::bench
