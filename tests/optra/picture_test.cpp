// Whether the picture is right, judged without the engine's own formulas.
#include <gtest/gtest.h>

#include <cmath>

#include "clipinfo/image_library.h"
#include "tests/clips/test_clips.h"
#include "tests/optra/engine_support.h"
#include "tests/support/paths.h"
#include "tools/clip_maker/rig.h"

namespace vyr::test {
namespace {

using clip_maker::Bearing;
using clip_maker::Eye;
using clip_maker::Vec2;

constexpr int kEye = 320;  // The side of one eye, in the source and in the output.

Bytes RenderRgb(KroOptraIF& engine, const Bytes& source) {
  Bytes picture(2 * kEye * kEye * 3);
  EXPECT_TRUE(engine.SetRGBFormat(EPixelFormat::kRgb24) &&
              engine.TransformImage(source.data(), picture.data(), 2 * kEye, kEye, 0));
  return picture;
}

// The waves change by up to 20 codes a pixel, so a tenth of a pixel's shift would show. The two
// cubic kernels differ a little.
TEST(Picture, AgreesWithFfmpegsV360Filter) {
  OPTRA_T record = IdealRecord(LensType::kDualWide, {2 * kEye, kEye});
  record.img_c_diameter = (kEye - 1) * kTestPitch;  // From the first pixel's centre to the last's.
  const Bytes ours =
      RenderRgb(*MakeEngine(ClipWith(LensType::kDualWide, record)), ReadFixture("waves.rgb"));
  const Bytes theirs = ReadFixture("waves_v360.rgb");
  ASSERT_EQ(ours.size(), theirs.size());

  constexpr size_t kEyeBytes = 3 * kEye;
  double total = 0;
  int largest = 0;
  for (size_t i = 0; i < ours.size(); ++i) {
    const size_t inOtherHalf = i / kEyeBytes % 2 == 0 ? i + kEyeBytes : i - kEyeBytes;
    const int difference = std::abs(ours[i] - theirs[inOtherHalf]);
    total += difference;
    largest = std::max(largest, difference);
  }
  EXPECT_LT(total / ours.size(), 1.0);
  EXPECT_LE(largest, 4);
}

// A soft dot in each circle of the ideal lens: red for the left eye, green for the right.
Bytes SourceWithMarks(Bearing bearing) {
  const clip_maker::Vec3 direction = clip_maker::DirectionOf(bearing);
  const double radius = clip_maker::Degrees(std::acos(-direction.z)) / kTestFovDegrees * kEye;
  const double azimuth = std::atan2(direction.y, direction.x);
  const Vec2 centre = {kEye / 2 + radius * std::cos(azimuth),
                       kEye / 2 - radius * std::sin(azimuth)};
  Bytes source(2 * kEye * kEye * 3);
  for (int y = 0; y < kEye; ++y) {
    for (int x = 0; x < kEye; ++x) {
      const double distance = std::hypot(x + 0.5 - centre.x, y + 0.5 - centre.y);
      uint8_t* leftHalf = &source[3 * (2 * kEye * y + x)];
      leftHalf[3 * kEye] = leftHalf[1] = std::lround(250 * std::exp(-distance * distance / 8));
    }
  }
  return source;
}

// Longitudes count from the centre of the picture's left half.
Bearing FindMark(const Bytes& picture, int channel) {
  Vec2 sum;
  double mass = 0;
  for (int i = 0; i < 2 * kEye * kEye; ++i) {
    sum = sum + Vec2{i % (2 * kEye) + 0.5, i / (2 * kEye) + 0.5} * picture[3 * i + channel];
    mass += picture[3 * i + channel];
  }
  return {sum.x / mass / kEye * 180 - 90, 90 - sum.y / mass / kEye * 180};
}

TEST(Picture, MarksLandAtTheirLongitudeAndLatitude) {
  enum Levelling { kOff, kTilt = 1, kRoll = 2, kBoth = 3 };
  // A roll by r takes (30, 0) to (atan(tan 30 cos r), -asin(sin 30 sin r)).
  const struct {
    Bearing mark;
    PanTiltRoll<double> manual;
    double cameraTilt, cameraRoll;
    int levelling;
    Bearing expected;
  } cases[] = {
      {{-70, 25}, {}, 0, 0, kOff, {-70, 25}},
      {{40, -50}, {}, 8, 5, kOff, {40, -50}},
      {{-70, 25}, {12.5, 0, 0}, 0, 0, kOff, {-57.5, 25}},
      {{0, 20}, {0, 15, 0}, 0, 0, kOff, {0, 5}},
      {{30, 0}, {0, 0, 10}, 0, 0, kOff, {29.622, -4.981}},
      // Pan comes first, then tilt, then roll.
      {{-20, 20}, {20, 20, 20}, 0, 0, kOff, {0, 0}},
      {{0, -30}, {}, 8, 5, kTilt, {0, -22}},
      {{30, 0}, {}, 8, 5, kRoll, {29.906, 2.498}},
      {{0, -8}, {10, 0, 0}, 8, 0, kBoth, {10, 0}},
      // Upside down, the eyes change halves too.
      {{30, 10}, {}, 0, 180, kBoth, {150, -10}},
      {{30, 10}, {5, 0, 0}, 0, 180, kBoth, {155, -10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    ClipOptics clip = IdealClip(LensType::kDualWide, {2 * kEye, kEye});
    clip.record.camera_psi = c.cameraTilt * 10;
    clip.record.camera_roll = c.cameraRoll * 10;
    const auto engine = MakeEngine(clip);
    engine->SetTiltCorrection(c.levelling & kTilt);
    engine->SetRollCorrection(c.levelling & kRoll);
    ASSERT_TRUE(engine->SetManualAngles(c.manual.pan, c.manual.tilt, c.manual.roll));
    const Bytes picture = RenderRgb(*engine, SourceWithMarks(c.mark));

    constexpr double kTolerance = 0.05;  // Degrees: less than a tenth of a pixel.
    const Bearing left = FindMark(picture, 0), right = FindMark(picture, 1);
    EXPECT_NEAR(left.longitude, c.expected.longitude, kTolerance);
    EXPECT_NEAR(left.latitude, c.expected.latitude, kTolerance);
    EXPECT_NEAR(std::abs(right.longitude - left.longitude), 180, kTolerance);
    EXPECT_NEAR(right.latitude, c.expected.latitude, kTolerance);
  }
}

// Against the clip maker's own lens, with its distortion and the eyes' factory offsets.
TEST(Picture, AClipsCalibrationLeadsBackToWhereTheCameraSawThings) {
  const struct {
    const char* name;
    ECalibrationSource source;
  } clips[] = {{"tilted.mp4", ECalibrationSource::kMakerNote},
               {"compact.mp4", ECalibrationSource::kMakerNote},
               {"h264_twos.mp4", ECalibrationSource::kDefaults},
               {"single.mp4", ECalibrationSource::kDefaults},
               {"single.jpg", ECalibrationSource::kMakerNote}};
  ASSERT_TRUE(LoadImageLibrary(LibraryFolder()));
  for (const auto& [name, calibrationSource] : clips) {
    SCOPED_TRACE(name);
    const clip_maker::Recipe recipe = RecipeOf(name);
    const clip_maker::Rig rig(recipe);
    const int eyes = recipe.IsSingleLens() ? 1 : 2;
    KroOptraImpl engine(FixturePath(name), 2, 2);
    EXPECT_EQ(engine.GetCalibrationSource(), calibrationSource);
    EXPECT_EQ(engine.GetLensClass(), eyes == 2 ? std::optional(1) : std::nullopt);
    ASSERT_TRUE(
        eyes == 2 ? engine.SetOutputMode(EOutputMode::kDualEquirect, 18, 9, 0, ELayout::kSideBySide)
                  : engine.SetOutputMode(EOutputMode::kSingleEquirect, 9, 9, 0, ELayout::kSingle));
    ASSERT_TRUE(engine.PrepareTransform());

    // Each pixel spans 20 degrees.
    for (const auto& [column, row] : {std::pair{4, 4}, {1, 3}, {6, 1}, {7, 6}}) {
      const auto direction = clip_maker::DirectionOf({20.0 * (column - 4), 20.0 * (4 - row)});
      for (int eye = 0; eye < eyes; ++eye) {
        const Vec2 expected = rig.Lens(static_cast<Eye>(eye)).Project(direction);
        const PixelPosition point = engine.TransformPoint(0, 9 * eye + column, row).value();
        EXPECT_LT(std::hypot(point.x + 0.5 - expected.x, point.y + 0.5 - expected.y), 0.001);
      }
    }
  }
}

TEST(Picture, TheEngineDescribesItsClip) {
  ASSERT_TRUE(LoadImageLibrary(LibraryFolder()));
  BasicFileInfo file;
  BasicVideoInfo video;
  BasicStillInfo still;
  KroOptraImpl(FixturePath("screen.mp4"), 1, 1).GetFileInfo(file);
  KroOptraImpl(FixturePath("screen.mp4"), 1, 1).GetVideoInfo(video);
  KroOptraImpl(FixturePath("srgb.jpg"), 1, 1).GetStillInfo(still);
  EXPECT_EQ(std::tuple(file.lensType, video.sampleCount, still.width),
            std::tuple(LensType::kDualScreen, 6u, 640u));
}

TEST(Picture, AFileThatIsNoSupportedClipGivesAnEngineWithoutCalibration) {
  ASSERT_TRUE(LoadImageLibrary(LibraryFolder()));
  for (const char* name : {"missing.mp4", "waves.rgb"}) {
    KroOptraImpl engine(FixturePath(name), 1, 1);
    EXPECT_EQ(engine.GetCalibrationSource(), ECalibrationSource::kNone);
    EXPECT_EQ(engine.GetSourcePath(), FixturePath(name));
    EXPECT_FALSE(engine.PrepareTransform());
  }
}

}  // namespace
}  // namespace vyr::test
