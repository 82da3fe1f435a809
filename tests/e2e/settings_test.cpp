// What the user's settings do to the picture, and how the settings record lives.
#include <cstring>

#include "tests/clips/test_clips.h"
#include "tests/e2e/module_test.h"
#include "tests/e2e/view.h"
#include "tools/clip_maker/scene/slate.h"

namespace vyr::test {
namespace {

using namespace clip_maker;
using editor::Clip;
using editor::EffectPanel;
using editor::kDirect;

using Settings = ModuleTest;

// Indices of the first and the last of the four chart patches used here; VerticalDisparity walks
// from one to the other.
constexpr size_t kRed = 0, kYellow = 3;
constexpr Vec3 kRight = {1, 0, 0}, kUp = {0, 1, 0}, kBack = {0, 0, 1};

// Expects the chart where it would be if the recorded scene were turned.
void ExpectTurned(const View& view, const Rig& rig, const Rotation& turn) {
  for (const Eye eye : {Eye::kLeft, Eye::kRight}) {
    for (const size_t patch : {kRed, kYellow}) {
      // The recorded bearing becomes a direction, is turned, and becomes a bearing again, near
      // which the patch is then sought. A patch that is not found is compared as the default
      // bearing, so the loop goes on to the others.
      const Bearing recorded = rig.BodyBearing(eye, ChartPatchCentre(patch));
      const Bearing expected = BearingOf(turn.Apply(DirectionOf(recorded)));
      const Bearing found = view.FindPatch(eye, patch, expected).value_or(Bearing());
      EXPECT_NEAR(found.longitude, expected.longitude, 0.5);
      EXPECT_NEAR(found.latitude, expected.latitude, 0.5);
    }
  }
}

// How much higher the right eye sees the chart than it should, against the left; in degrees.
double VerticalDisparity(const View& view, const Rig& rig) {
  // Taking the left eye's error from the right eye's cancels a shift that both eyes share. If the
  // right eye sees each patch 0.5 degrees too high and the left 0.5 too low, the sum over four
  // patches is 4 and the result 1. The sign is dropped at the end.
  double sum = 0;
  for (size_t patch = kRed; patch <= kYellow; ++patch) {
    const auto error = [&](Eye eye) {
      const Bearing truth = rig.BodyBearing(eye, ChartPatchCentre(patch));
      return view.FindPatch(eye, patch, truth).value().latitude - truth.latitude;
    };
    sum += error(Eye::kRight) - error(Eye::kLeft);
  }
  return std::abs(sum / 4);
}

// The view turns to the left, up and anticlockwise, so the scene goes the other way.
TEST_F(Settings, PanTiltAndRollTurnTheView) {
  const struct {
    ParameterIndex slider;
    Vec3 axis;
  } cases[] = {{kPanParameter, kUp}, {kTiltParameter, kRight}, {kRollParameter, kBack}};
  for (const std::string_view name : {"h264_aac.mp4", "hevc_twos4.mp4", "srgb.jpg"}) {
    const auto clip = Import(name);
    EffectPanel panel(*clip);
    for (const auto& [slider, axis] : cases) {
      SCOPED_TRACE(testing::Message() << name << ", " << panel[slider].name);
      panel.Slide(slider, 4.5);
      const View view(*clip);
      // The slider turns the view, so the scene is expected to turn by the same angle the other
      // way: 4.5 on the slider is -4.5 about the axis.
      ExpectTurned(view, Rig(RecipeOf(name)), Rotation::About(axis, Radians(-4.5)));
      EXPECT_EQ(View(*clip, {.kindB = kDirect}), view);
      // The panel and clip serve all three sliders, so each goes back to 0 before the next one
      // moves; otherwise the turns would add up.
      panel.Slide(slider, 0);
    }
  }
}

TEST_F(Settings, TiltAndRollCorrectionsLevelThePicture) {
  const Recipe recipe = RecipeOf("tilted.mp4");
  const Rotation tilt = Rotation::About(kRight, Radians(recipe.tilt));
  const Rotation roll = Rotation::About(kBack, Radians(recipe.roll));
  const auto clip = Import("tilted.mp4");
  EffectPanel panel(*clip);
  // Both switches are set on each call, so no case depends on what the one before it left behind.
  const auto expectTurned = [&](bool tiltOn, bool rollOn, const Rotation& turn) {
    SCOPED_TRACE(testing::Message() << "tilt " << tiltOn << ", roll " << rollOn);
    panel.Check(kTiltCorrectionParameter, tiltOn);
    panel.Check(kRollCorrectionParameter, rollOn);
    ExpectTurned(View(*clip), Rig(recipe), turn);
  };
  expectTurned(false, false, {});
  expectTurned(true, false, tilt);
  expectTurned(false, true, roll);
  // With both corrections on, the expected turn is not put together from the two single ones. It
  // is built from the directions that the body's right, up and back axes take in the scene
  // according to the rig.
  const auto inScene = [&](Vec3 axis) { return Rig(recipe).RayAlong(Eye::kLeft, axis).direction; };
  expectTurned(true, true, {inScene(kRight), inScene(kUp), inScene(kBack)});
}

TEST_F(Settings, TheLensMaskBlacksOutTheRimAlone) {
  const auto clip = Import("h264_aac.mp4");
  const View plain(*clip);
  EffectPanel(*clip).Check(kLensMaskParameter, true);
  const View masked(*clip);
  for (const Eye eye : {Eye::kLeft, Eye::kRight}) {
    // At 87 degrees to either side the plain picture must be clearly brighter than black, or the
    // masked one being black would prove nothing.
    for (const double longitude : {-87, 87}) {
      EXPECT_GT(Distance(plain.At(eye, {longitude, 10}), {}), 40);
      EXPECT_LE(Distance(masked.At(eye, {longitude, 10}), {}), 2);
    }
    // Well inside the rim the mask may not change a single pixel value, hence the exact
    // comparison.
    for (const double longitude : {-55, 0, 55}) {
      EXPECT_EQ(masked.At(eye, {longitude, 10}), plain.At(eye, {longitude, 10}));
    }
  }
}

TEST_F(Settings, NoConversionShowsTheRecordedCirclesLeftEyeFirst) {
  for (const std::string_view name : {"h264_aac.mp4", "hevc_twos4.mp4", "single.mp4", "srgb.jpg"}) {
    SCOPED_TRACE(name);
    const Recipe recipe = RecipeOf(name);
    const auto clip = Import(name);
    const View converted(*clip);
    EffectPanel panel(*clip);
    panel.Check(kNoConversionParameter, true);
    const View view(*clip);

    // The left eye is recorded in the right half, a single lens in the middle.
    const int left = recipe.IsSingleLens() ? (recipe.width - recipe.height) / 2 : recipe.width / 2;
    // The view is cut from the middle of the recorded height. Together, left and top are the
    // recorded point that lands on the view's pixel (0, 0): in a 640x360 picture left is 140 for a
    // single lens and 320 for two.
    const int top = (recipe.height - view.Size().height) / 2;
    const Vec2 red = Rig(recipe).PicturePoint(Eye::kLeft, ChartPatchCentre(kRed));
    // The patch's place in the recorded picture, less the view's origin, gives the pixel to look
    // at. The tolerance allows for compression and colour conversion.
    EXPECT_LE(Distance(view.Pixel(int(red.x) - left, int(red.y) - top), kChartColours[kRed]), 16);
    EXPECT_LE(Distance(view.Pixel(2, 2), {}), 8) << "a corner outside the circle";
    // Another size of the same clip goes through scaling, so it has to be similar, not equal.
    EXPECT_LT(View(*clip, {.size = clip->Sizes()[1]}).DifferenceFrom(view), 12);

    // Switching the conversion back on must restore the first picture exactly, so the switch
    // leaves nothing behind.
    panel.Check(kNoConversionParameter, false);
    EXPECT_EQ(View(*clip), converted);
  }
}

TEST_F(Settings, ParallaxCorrectionAlignsTheEyesAndOutlivesAReopen) {
  for (const std::string_view name : {"misaligned.mp4", "misaligned.jpg"}) {
    SCOPED_TRACE(name);
    const Rig rig(RecipeOf(name));
    // Unlike Import, this constructor lets the calibration run, which the checks of the stored
    // record below rely on.
    Clip clip(m_plugin, FixturePath(name));
    const CalibrationResult calibration = clip.Settings().calibration;
    // Apart from the calibration, the record must still hold its default values.
    EXPECT_EQ(clip.Settings(), VRSettingsRecord{.calibration = calibration});
    EXPECT_EQ(calibration.valid, 1);
    EXPECT_EQ(calibration.lensClass, RecipeOf(name).IsStill() ? 1 : 0);
    // The effect has not been applied yet, so the misalignment is still there, more than a degree
    // of it. This proves that the fixture needs the correction.
    EXPECT_GT(VerticalDisparity(View(clip), rig), 1);

    // Creating the panel is enough to apply the effect's defaults, and these include the parallax
    // correction.
    const EffectPanel defaults(clip);
    const View corrected(clip);
    EXPECT_LT(VerticalDisparity(corrected, rig), 0.25);

    clip.Close();
    EXPECT_EQ(clip.FileHandle(), kInvalidFileHandle);
    // A closed clip refuses to render. After the reopen the picture must be the corrected one
    // again, without another calibration being asked for.
    EXPECT_EQ(AnswerTo([&] { clip.Render(); }), kImporterFailure);
    clip.Open();
    EXPECT_EQ(View(clip), corrected);
  }
}

TEST_F(Settings, ACalibrationCountsFromTheNextDescriptionOfTheClip) {
  const auto clip = Import("compact.mp4");
  VRSettingsRecord record = clip->Settings();
  // The correction is switched on while the calibration is still marked as failed, so later
  // changes of the picture come from the calibration alone.
  record.parallaxCorrection = 1;
  clip->SetSettings(record);
  const View uncalibrated(*clip);

  record.calibration.valid = 1;
  record.calibration.values[5] = 3000;
  clip->SetSettings(record);
  // Storing the record does not yet change the picture; the new calibration is taken up when the
  // description is fetched.
  EXPECT_EQ(View(*clip), uncalibrated);
  clip->FetchInformation();
  EXPECT_NE(View(*clip), uncalibrated);

  // The value 3000 stays in the record, so it is the valid flag that decides whether it is used.
  record.calibration.valid = 0;
  clip->SetSettings(record);
  clip->FetchInformation();
  EXPECT_EQ(View(*clip, {.kindB = kDirect}), uncalibrated);
}

TEST_F(Settings, ARequestWithoutARecordKeepsTheLastOne) {
  const auto clip = Import("compact.mp4");
  // Takes the record away before the first frame, so there is no earlier one to keep and the
  // picture must come out unturned.
  const auto stored = std::exchange(clip->SettingsBytes(), {});
  const View plain(*clip);
  ExpectTurned(plain, Rig(RecipeOf("compact.mp4")), {});

  clip->SettingsBytes() = stored;
  EffectPanel(*clip).Slide(kPanParameter, 3);
  const View panned(*clip, {.size = {320, 160}});
  // Renders once more with the record in place, so the panned settings are the last ones seen when
  // the record is then removed.
  clip->Render();
  clip->SettingsBytes() = {};
  EXPECT_EQ(View(*clip, {.size = {320, 160}}), panned);

  // An absent record keeps the last settings, but one of 100 bytes, shorter than the full 128,
  // does not: the pan must be gone.
  clip->SettingsBytes() = std::vector(stored.begin(), stored.begin() + 100);
  EXPECT_EQ(View(*clip), plain) << "a record that is cut short switches everything off";
}

TEST_F(Settings, Version1RecordsLevelWithOneSwitch) {
  const auto current = Import("tilted.mp4");
  // The reference picture uses a current record, with separate switches for tilt and roll.
  current->SetSettings({.calibration = {}, .pan = 2, .tiltCorrection = 1, .rollCorrection = 1});
  const View levelled(*current);

  for (const uint32_t size : {112u, 120u}) {
    SCOPED_TRACE(size);
    const auto clip = Import("tilted.mp4");
    clip->SetSettings({.size = size, .version = 1, .calibration = {}});
    clip->FetchInformation();
    EffectPanel panel(*clip);
    // The panel has applied the effect's defaults. The reference has no parallax correction, so it
    // is switched off here, and the pan is set to the same 2 degrees.
    panel.Check(kParallaxParameter, false);
    panel.Slide(kPanParameter, 2);
    EXPECT_NE(View(*clip), levelled);
    // The one horizontal switch has to do the work of both tilt and roll correction.
    panel.Check(kAutomaticHorizontalParameter, true);
    EXPECT_EQ(View(*clip), levelled);
    panel.Check(kLensMaskParameter, true);
    EXPECT_EQ(View(*clip) == levelled, size == 112) << "only the longer record has a lens mask";
  }
}

TEST_F(Settings, AnUnusableRecordFailsTheDescription) {
  const auto clip = Import("compact.jpg");
  // The sizes that version 1 accepts are 112 and 120, and the current record has 128 bytes. The
  // pairs try an old size with the newer version, a size one byte short, versions on either side
  // of the known ones, and no size at all.
  const std::pair<uint32_t, int32_t> headers[] = {{120, 2}, {111, 1}, {128, 0}, {128, 3}, {0, 2}};
  for (const auto& [size, version] : headers) {
    clip->SetSettings({.size = size, .version = version, .calibration = {}});
    EXPECT_EQ(AnswerTo([&] { clip->FetchInformation(); }), kImporterFailure);
    // Import has already described the clip with a usable record, so the failed call must not
    // leave that earlier answer standing.
    EXPECT_EQ(clip->Information().hasVideo, 0);
  }
}

TEST_F(Settings, ANewRecordIsWrittenOnlyWhereThereIsRoom) {
  const std::u16string path = FixturePath("single.jpg");
  FileAccessRecord file = {.key = UINT64_MAX, .unused8 = {}, .path = path.c_str()};
  std::vector<uint8_t> bytes(128, 0xEE);
  // Returns the module's answer together with the length it left in the request, as both matter in
  // each step below. The steps share one file record and must run in this order.
  const auto ask = [&](void* record, int32_t length) {
    SettingsRequest request = {record, length};
    const int32_t answer = m_plugin.Import(ImporterSelector::kSettingsRecord, &file, &request);
    return std::pair(answer, int32_t{request.length});
  };
  const std::pair sized(0, 128);
  EXPECT_EQ(ask(bytes.data(), 128).first, kImporterFailure) << "the length is asked for first";
  EXPECT_EQ(ask(nullptr, 0), sized);
  EXPECT_EQ(ask(nullptr, 128), sized);
  // A buffer one byte too small gets the needed length again and not a partial record, as the
  // untouched 0xEE bytes show.
  EXPECT_EQ(ask(bytes.data(), 127), sized);
  EXPECT_THAT(bytes, testing::Each(0xEE));

  // With the length known and enough room, the record is written, and it must equal a default one
  // byte for byte.
  EXPECT_EQ(ask(bytes.data(), 128), sized);
  const VRSettingsRecord empty;
  EXPECT_EQ(std::memcmp(bytes.data(), &empty, sizeof empty), 0);
  EXPECT_EQ(ask(bytes.data(), 128).first, kImporterFailure) << "the result was handed over";
}

}  // namespace
}  // namespace vyr::test
