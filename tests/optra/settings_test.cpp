// What the engine accepts, and what it makes of it, before any picture is rendered.
#include <gtest/gtest.h>

#include <cmath>

#include "optra/engine_views.h"
#include "platform/file.h"
#include "tests/optra/engine_support.h"
#include "tests/support/environment.h"
#include "tests/support/trace.h"

namespace vyr::test {
namespace {

using enum EOutputMode;
using enum EPixelFormat;
using enum LensType;

// Follows lens, mode and layout into the working record. The lens counts as much as the mode:
// kDualEquirect becomes model 0 for the first two lenses but 2 for kDualScreen. The lens mask is
// requested in every case, yet of these lenses only kDualWide gets it.
TEST(WorkingRecord, TheLensAndTheOutputChooseTheProjection) {
  constexpr double kAsRead = 100'000;
  const struct {
    LensType lens;
    EOutputMode mode;
    int layout, model;
    double angleOfView;
    int fillsCorners, lensMask;
  } cases[] = {
      {kDualWide, kDualEquirect, 1, 0, kAsRead, 0, 1},
      {kDualCompact, kDualEquirect, 3, 0, 180'000, 0, 0},
      {kDualScreen, kDualEquirect, 1, 2, kAsRead, 0, 0},
      {kDualWide, kDualPerspective, 4, 5, 107'600, 0, 1},
      {kDualCompact, kDualPerspective, 5, 5, 107'600, 1, 0},
      {kDualScreen, kDualPerspective, 6, 1, kAsRead, 1, 0},
      {kSingle, kSingleEquirect, 101, 3, kAsRead, 0, 0},
      {kSingle, kSinglePerspective, 102, 4, 126'600, 1, 0},
      {kDualWide, kSinglePerspective, 105, 4, kAsRead, 1, 1},
  };
  for (const auto& c : cases) {
    OptraSettings settings;
    settings.mode = c.mode;
    settings.layout = ELayout{c.layout};
    settings.lensMask = true;
    const OPTRA_T r = MakeWorkingRecord(IdealClip().record, c.lens, settings);
    EXPECT_EQ(
        std::tuple(r.tf_mode, r.projection_FOV, r.circle_or_square, r.lens_mask, r.shade_mask),
        std::tuple(c.model, c.angleOfView, c.fillsCorners, c.lensMask, 1))
        << "case " << &c - cases;
  }
}

TEST(Settings, ANewEngineRendersBothEyesThroughAMapOnTheCpu) {
  KroOptraImpl engine(IdealClip(kDualScreen), 4, 2);
  int32_t gpuStatus = 0;
  EXPECT_FALSE(engine.GetGpuStatus(gpuStatus) || engine.IsCudaEngine() ||
               engine.GetParamFilePath());
  // The status starts at 0, so -1 shows that it is written even though the call returns false.
  EXPECT_EQ(gpuStatus, -1);
  EXPECT_TRUE(engine.GetUseMap() && engine.GetParallaxCorrection() && engine.GetFixedFlag());
  EXPECT_EQ(engine.GetOutputMode().mode, kDualEquirect);
  EXPECT_EQ(std::tuple(engine.GetLensClass(), engine.GetMapGridStep(), engine.GetYCbCrStandard()),
            std::tuple(0, 1, 2));
  // The active count must lie between 1 and the 4 threads; a refused count leaves the 2 from
  // construction.
  EXPECT_FALSE(engine.SetActiveThreadCount(0) || engine.SetActiveThreadCount(5));
  EXPECT_EQ(std::pair(engine.GetThreadCount(), engine.GetActiveThreadCount()), std::pair(4u, 2u));
}

TEST(Settings, TheHorizontalCorrectionSetsBothAndReadsEither) {
  const auto engine = MakeEngine();
  EXPECT_FALSE(engine->GetHorizontalCorrection());
  engine->SetHorizontalCorrection(true);
  EXPECT_TRUE(engine->GetTiltCorrection() && engine->GetRollCorrection());
  // Roll stays on, and that alone keeps the getter true.
  engine->SetTiltCorrection(false);
  EXPECT_TRUE(engine->GetHorizontalCorrection());
}

// Zero row bytes ask for the smallest row, which is then stored: 4096 V216 pixels give 16384. v210
// rows grow by 128 bytes per 48 pixels, so 1920 pixels fill 40 blocks, 5120 bytes, and 1921 need
// 41, 5248. Layout 101 takes a row twice the picture's width, 600 bytes for 100 RGB24 pixels. The
// 1 << 30 case has the right 2:1 shape but would need 2^32 bytes a row, more than an int holds.
TEST(Settings, OutputModesMustSuitTheLayoutTheSizeAndTheLens) {
  constexpr int kRefused = -1;
  const struct {
    LensType lens;
    EPixelFormat format;
    int mode, width, height, rowBytes, layout, storedRowBytes;
  } cases[] = {
      {kDualWide, kV216, 3, 4096, 2048, 0, 1, 16384},
      {kDualWide, kV216, 3, 4096, 2048, 16400, 3, 16400},
      {kDualWide, kV216, 3, 4096, 2048, 16383, 1, kRefused},
      {kDualWide, kV216, 3, 4096, 2048, 0, 4, kRefused},
      {kDualWide, kV216, 3, 4096, 2000, 0, 1, kRefused},
      {kDualWide, kV216, 3, -2, -1, 0, 1, kRefused},
      {kDualWide, kV216, 3, 1 << 30, 1 << 29, 0, 1, kRefused},
      {kDualWide, kV216, 6, 200, 100, 0, 1, kRefused},
      {kDualWide, kV210, 5, 1920, 7, 0, 4, 5120},
      {kDualWide, kV210, 5, 1921, 7, 0, 6, 5248},
      {kDualWide, kNone, 3, 200, 100, 7, 1, 7},
      {kSingle, kRgb24, 2, 100, 100, 0, 101, 600},
      {kSingle, kRgb24, 2, 200, 100, 0, 100, kRefused},
      {kSingle, kRgb48, 4, 200, 100, 0, 102, 1200},
      {kSingle, kYuy2, 1, 30, 70, 0, 1, 60},
      {kDualScreen, kYuy2, 1, 200, 100, 0, 1, kRefused},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    const auto engine = MakeEngine(IdealClip(c.lens));
    // kNone is refused, so that case goes on without a format, and its 7 row bytes are stored as
    // given.
    EXPECT_EQ(engine->SetPixelFormat(c.format), c.format != kNone);
    const bool accepted = engine->SetOutputMode(EOutputMode{c.mode}, c.width, c.height, c.rowBytes,
                                                ELayout{c.layout});
    const OutputSettings stored = engine->GetOutputMode();
    EXPECT_EQ(accepted ? stored.rowBytes : kRefused, c.storedRowBytes);
    EXPECT_EQ(stored.width, accepted ? c.width : 0);
  }
}

TEST(Settings, FormatsKeepTheirRowBytesOnlyWhileTheyLast) {
  const auto engine = MakeEngine();
  // Each setter takes only its own family, SetPixelFormat refuses a swapped format, and a swapped
  // output must match the input's depth. Joined by ||, all four have to refuse, and none is
  // skipped as long as they do.
  EXPECT_FALSE(engine->SetRGBFormat(kYuy2) || engine->SetYCbCrFormat(kRgb48, true) ||
               engine->SetPixelFormat(kRgb24Swapped) ||
               engine->SetSwappedRGBFormat(kRgb48, kRgb24Swapped));
  EXPECT_EQ(engine->GetInputFormat(), kNone);

  // The stride is set before there is a format to check it against; 300 survives because 128 YUY2
  // pixels need only 256.
  ASSERT_TRUE(engine->SetInputStride(300) && engine->SetYCbCrFormat(kYuy2, false));
  EXPECT_FALSE(engine->GetFullRange());
  EXPECT_FALSE(engine->SetInputStride(255));
  // Zero keeps the stride in force, and so does naming the same format again, although that
  // switches to full range.
  EXPECT_TRUE(engine->SetInputStride(0) && engine->SetPixelFormat(kYuy2) && engine->GetFullRange());
  EXPECT_EQ(engine->GetInputSize().rowBytes, 300);
  EXPECT_FALSE(engine->SetInputSize(64, 32, 0));

  // A different format replaces the 300 with its own packed row, 128 times 4.
  ASSERT_TRUE(engine->SetPixelFormat(kV216));
  EXPECT_EQ(engine->GetInputSize().rowBytes, 512);
  ASSERT_TRUE(engine->SetSwappedRGBFormat(kRgb24, kRgb24Swapped));
  EXPECT_EQ(engine->GetOutputFormat(), kRgb24Swapped);
  // 64 RGB24 pixels need 192 bytes, and the refusal leaves the old width in place.
  EXPECT_FALSE(engine->SetInputSize(64, 32, 191));
  EXPECT_EQ(engine->GetInputSize().width, 128);
}

TEST(Settings, ViewsCarryTheLevelsOfTheirRange) {
  const auto levels = [](const auto& view) {
    const YuvLevels& l = view.GetLevels();
    return std::tuple(l.black, l.white, l.chromaMin, l.chromaMax);
  };
  // A dynamic_cast to a reference throws if the view is of another class, so the type is checked
  // along with the levels. Chroma limits are measured from neutral.
  EXPECT_EQ(levels(dynamic_cast<CPackedImage_v210&>(*CreateView(kV210, true, true))),
            std::tuple(0, 1023, -512, 511));
  EXPECT_EQ(levels(dynamic_cast<CPackedImage_v216&>(*CreateView(kV216, false, true))),
            std::tuple(4096, 60160, -28672, 28672));
}

TEST(Settings, OnlyARawMovieIsScaledFromItsRecord) {
  ClipOptics clip = IdealClip(kDualWide, {5952, 3164});
  const auto sizeAt = [&](int scale) {
    const auto engine = MakeEngine(clip);
    const bool accepted = engine->SetRGBFormat(kRgb48) && engine->SetInputSizeFromRaw(scale, 0);
    const InputGeometry input = accepted ? engine->GetInputSize() : InputGeometry{};
    return std::tuple(input.width, input.height, input.rowBytes);
  };
  EXPECT_EQ(sizeAt(1), std::tuple(0, 0, 0));
  clip.fileKind = MediaFileKind::kPzm;
  EXPECT_EQ(sizeAt(1), std::tuple(2976, 1582, 6 * 2976));
  // A quarter of 3164 is 791, which is brought down to the even 790.
  EXPECT_EQ(sizeAt(2), std::tuple(1488, 790, 6 * 1488));
  EXPECT_EQ(sizeAt(3), std::tuple(0, 0, 0));
}

TEST(Settings, ManualAnglesAreCutToTenthsAndBounded) {
  const auto engine = MakeEngine();
  // The limit of 20 fits the cut value: 20.09 becomes 200 tenths and passes, while 20.11 becomes
  // 201 and is refused.
  EXPECT_TRUE(engine->SetManualAngles(20.09, -20, 0));
  ASSERT_TRUE(engine->SetManualAngles(2.59, -1.19, 0.05));
  // The huge, infinite and NaN angles must be stopped before they become integers, since
  // converting a double that does not fit an int is undefined.
  for (const double refused : {20.11, -20.11, 1e300, double{INFINITY}, double{NAN}}) {
    EXPECT_FALSE(engine->SetManualAngles(refused, 0, 0) || engine->SetManualAngles(0, refused, 0) ||
                 engine->SetManualAngles(0, 0, refused));
  }
  // Cutting goes towards zero, so -1.19 becomes -11 tenths. The refused calls above changed
  // nothing.
  EXPECT_EQ(engine->GetManualAnglesTenths(), (PanTiltRoll<int>{25, -11, 0}));
  EXPECT_EQ(engine->GetManualAngles(), (PanTiltRoll<double>{2.5, -1.1f, 0}));
}

TEST(Settings, TheOverrideShowsInTheCalibRecordWhileTheCorrectionIsOn) {
  ClipOptics clip = IdealClip();
  clip.record.right_eye_psi = 11;
  const auto engine = MakeEngine(clip);
  EXPECT_FALSE(engine->HasCalibParamOverride());
  const ParallaxCalibParam values = {1, 2, 3, 4, 5, 6, 7, 8};
  ASSERT_TRUE(engine->SetCalibParamOverride(values));
  EXPECT_FALSE(engine->SetCalibParamOverride({.left_eye_lambda = 5000.5}));
  EXPECT_EQ(engine->GetCalibParamOverride(), values);

  OPTRA_T r{};
  // The records take 512 and 1568 bytes, and a buffer one byte short is refused.
  EXPECT_FALSE(engine->GetCalibRecord(&r, 511) || engine->GetOptraParam(&r, 1567));
  ASSERT_TRUE(engine->GetCalibRecord(&r, engine->GetCalibRecordSize()));
  EXPECT_EQ(
      (ParallaxCalibParam{r.left_eye_x0, r.left_eye_y0, r.right_eye_x0, r.right_eye_y0,
                          r.left_eye_lambda, r.left_eye_psi, r.right_eye_lambda, r.right_eye_psi}),
      values);
  EXPECT_EQ(r.projection_FOV, 0);  // Beyond the first 512 bytes.

  ASSERT_TRUE(engine->GetOptraParam(&r, engine->GetOptraParamSize()));
  // The full parameter record keeps the clip's own 11, and so do the values read through GetIFEx.
  EXPECT_EQ(r.right_eye_psi, 11);
  EXPECT_STREQ(r.format_version, "2.31");
  EXPECT_EQ(engine->GetIFEx().GetCalibValues().right_eye_psi, 11);
  engine->SetParallaxCorrection(false);
  ASSERT_TRUE(engine->GetCalibRecord(&r, sizeof r));
  EXPECT_EQ(r.right_eye_psi, 11);
}

TEST(Settings, TheScreenLensHasAMaskOnlyInItsCircularPerspective) {
  const auto engine = MakeEngine(IdealClip(kDualScreen));
  const auto maskIn = [&](EOutputMode mode, ELayout layout) {
    EXPECT_TRUE(engine->SetOutputMode(mode, 200, 100, 0, layout));
    return engine->GetLensMask();
  };
  // The order of the four checks matters. The equirectangular mode merely hides the mask, so it
  // shows again in kDualCircle, but passing through kDualFull drops the request, and the last
  // kDualCircle finds none.
  engine->SetLensMask(true);
  EXPECT_FALSE(maskIn(kDualEquirect, ELayout::kSideBySide));
  EXPECT_TRUE(maskIn(kDualPerspective, ELayout::kDualCircle));
  EXPECT_FALSE(maskIn(kDualPerspective, ELayout::kDualFull));
  EXPECT_FALSE(maskIn(kDualPerspective, ELayout::kDualCircle));
}

TEST(Settings, ProbingAFileKeepsWhatItHolds) {
  const ScratchFolder folder;
  const std::u16string path = folder.Write(u"lens.ini", "kept");
  const auto engine = MakeEngine();
  const auto probe = [&](const std::u16string& target) {
    // The probe returns false for both targets, so the trace is what tells an open that worked
    // from one that failed.
    return TraceOf([&] { EXPECT_FALSE(engine->ProbeWritable(target)); });
  };
  EXPECT_EQ(probe(path), "");
  EXPECT_EQ(platform::ReadWholeFile(path), (Bytes{'k', 'e', 'p', 't'}));
  EXPECT_TRUE(probe(folder.Path()).starts_with("_wfopen_s Error : "));
}

}  // namespace
}  // namespace vyr::test
