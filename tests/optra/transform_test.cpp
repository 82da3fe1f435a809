/*
 * Checks whole pictures and single points, rendered through a prepared map and directly from the
 * settings. Prepare sets format and output before it builds the map, since the build needs both.
 * Mapped and Direct then render the same noise into marked buffers, so that the two ways can be
 * compared byte by byte. The map keeps the settings of its build until the next PrepareTransform,
 * while the direct path follows each change at once.
 */
#include <gmock/gmock.h>

#include <set>
#include <thread>

#include "tests/optra/engine_support.h"

namespace vyr::test {
namespace {

using enum EOutputMode;
using enum EPixelFormat;
using enum LensType;
using testing::Each;

constexpr ELayout kSideBySide = ELayout::kSideBySide;

// The source is noise of the ideal clip's size, and large enough for any format.
class Transform : public testing::Test {
 protected:
  // A failed ASSERT leaves only this helper; the calling test runs on.
  void Prepare(EPixelFormat format = kRgb24, ELayout layout = kSideBySide) {
    ASSERT_TRUE(engine->SetPixelFormat(format) &&
                engine->SetOutputMode(kDualEquirect, 60, 30, 0, layout) &&
                engine->PrepareTransform());
  }

  Bytes Blank() const {
    const OutputSettings output = engine->GetOutputMode();
    // The layout decides the rows: kStacked turns a height of 30 into 60.
    const int rows = DestinationSize({output.width, output.height}, output.layout).height;
    return Bytes(output.rowBytes * rows, kUnwritten);
  }

  Bytes Mapped() {
    Bytes picture = Blank();
    EXPECT_TRUE(engine->TransformImageWithMap(source.data(), picture.data(),
                                              engine->GetOutputMode().layout, 0));
    return picture;
  }

  Bytes Direct() {
    const OutputSettings output = engine->GetOutputMode();
    Bytes picture = Blank();
    EXPECT_TRUE(engine->TransformImage(source.data(), picture.data(), output.width, output.height,
                                       output.rowBytes));
    return picture;
  }

  void ExpectRefusal(ELayout layout = kSideBySide) {
    // Large enough to hold the picture should the call go through after all, so a failure shows up
    // as changed bytes and not as an overrun.
    Bytes picture(100'000, kUnwritten);
    EXPECT_FALSE(engine->TransformImageWithMap(source.data(), picture.data(), layout, 0));
    EXPECT_THAT(picture, Each(kUnwritten));
  }

  const Bytes source = NoiseBytes(128 * 64 * 6);
  std::unique_ptr<KroOptraImpl> engine = MakeEngine();
};

TEST_F(Transform, GivesTheSamePictureWithAndWithoutTheMapOnAnyNumberOfWorkers) {
  const struct {
    LensType lens;
    EPixelFormat format;
    EOutputMode mode;
    int width, height, layout;
  } cases[] = {
      {kDualWide, kYuy2, kDualEquirect, 74, 37, 1},
      {kDualCompact, kRgb24, kDualEquirect, 74, 37, 2},
      {kDualScreen, kV216, kDualEquirect, 74, 37, 1},
      {kDualWide, kV210, kDualPerspective, 70, 40, 4},
      {kDualScreen, kRgb48, kDualPerspective, 71, 40, 5},
      {kSingle, kRgb24, kSingleEquirect, 37, 37, 101},
      {kSingle, kV216, kSinglePerspective, 50, 40, 102},
      {kDualWide, kYuy2, kPassThrough, 64, 40, 1},
      {kSingle, kRgb24, kPassThrough, 50, 40, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    engine = MakeEngine(IdealClip(c.lens));
    engine->SetLensMask(true);
    ASSERT_TRUE(engine->SetPixelFormat(c.format) && engine->SetManualAngles(7, -3, 11) &&
                engine->SetOutputMode(c.mode, c.width, c.height, 0, ELayout{c.layout}));
    // Rendered before PrepareTransform, so this path cannot lean on a map. The mapped picture
    // below then runs on a single worker and must match to the byte.
    const Bytes direct = Direct();
    const auto directPoint = engine->TransformPointWithParam(20, 18).value();
    // Over 200 different byte values rule out two blank pictures passing as equal.
    EXPECT_GT(std::set(direct.begin(), direct.end()).size(), 200u);

    ASSERT_TRUE(engine->PrepareTransform() && engine->SetActiveThreadCount(1));
    EXPECT_EQ(Mapped(), direct);
    EXPECT_NEAR(engine->TransformPoint(0, 20, 18).value().x, directPoint.x, 1e-4);
    EXPECT_FALSE(engine->TransformPoint(0, c.width, 18));
  }
}

TEST_F(Transform, SettingsReachTheDirectPathAtOnceAndTheMapAtItsNextBuild) {
  Prepare();
  const Bytes before = Mapped();
  // Moves the right eye by three pixels, enough to change the picture.
  ASSERT_TRUE(engine->SetCalibParamOverride({.right_eye_y0 = 3 * kTestPitch}));
  const Bytes after = Direct();
  EXPECT_NE(after, before);
  EXPECT_EQ(Mapped(), before);
  // With the map off, TransformImageWithMap renders from the current settings.
  engine->SetUseMap(false);
  EXPECT_EQ(Mapped(), after);
  engine->SetUseMap(true);
  ASSERT_TRUE(engine->PrepareTransform());
  EXPECT_EQ(Mapped(), after);

  // One call of Direct and four of Mapped; building a map does not count as a transform.
  EXPECT_EQ(engine->GetTiming().transforms.count, 5);
  EXPECT_GT(engine->GetTiming().transforms.totalTicks, 0);
  engine->ResetTiming();
  EXPECT_EQ(engine->GetTiming().transforms.count, 0);
}

TEST_F(Transform, ASmallerInputMovesTheSourcePointsWithIt) {
  Prepare();
  const PixelPosition full = engine->TransformPoint(0, 10, 10).value();
  ASSERT_TRUE(engine->SetInputSize(64, 32, 200));
  // Halving the input halves positions measured from the edge, hence the half pixel on both sides:
  // 31.5 becomes 15.5. The map needs no rebuild for this.
  EXPECT_NEAR(engine->TransformPoint(0, 10, 10).value().x + 0.5, (full.x + 0.5) / 2, 1e-4);
}

TEST_F(Transform, FailsWithoutWritingWhenSomethingIsMissingOrDoesNotFit) {
  ASSERT_TRUE(engine->SetOutputMode(kDualEquirect, 60, 30, 0, kSideBySide));
  ExpectRefusal();  // No format.

  Prepare();
  Bytes picture = Blank();
  EXPECT_FALSE(engine->TransformImageWithMap(nullptr, picture.data(), kSideBySide, 0));
  EXPECT_FALSE(engine->TransformImageWithMap(source.data(), nullptr, kSideBySide, 0));
  // The smallest rows are 384 bytes for the 128 source pixels and 180 for the 60 output pixels, so
  // 383 here and 179 below are each one short. A height of 31 breaks the 2:1 shape.
  EXPECT_FALSE(engine->TransformImageWithMapRaw(source.data(), 383, picture.data(), kSideBySide));
  EXPECT_FALSE(engine->TransformImage(source.data(), picture.data(), 60, 30, 179));
  EXPECT_FALSE(engine->TransformImage(source.data(), picture.data(), 60, 31, 0));
  ExpectRefusal(ELayout::kStacked);
  ExpectRefusal(ELayout{7});

  // The direct call succeeds and makes 40 by 20 the engine's output size, which the map built for
  // 60 by 30 no longer fits.
  ASSERT_TRUE(engine->TransformImage(source.data(), picture.data(), 40, 20, 0));
  ExpectRefusal();  // The map is for the size before.

  ClipOptics implausible = IdealClip();
  implausible.record.left_eye_roll = 5001;
  // Neither an empty clip nor one with a roll of 5001 stops the format and output from being set;
  // the failure comes when the map is built.
  for (const ClipOptics& clip : {ClipOptics{}, implausible}) {
    engine = MakeEngine(clip);
    ASSERT_TRUE(engine->SetPixelFormat(kRgb24) &&
                engine->SetOutputMode(kDualEquirect, 60, 30, 0, kSideBySide));
    EXPECT_FALSE(engine->SetInputSize(128, 64, 0) || engine->PrepareTransform());
    ExpectRefusal();
  }
}

TEST_F(Transform, PackedRowsOfTheDirectPathAreNeverWiderThanAsked) {
  constexpr int kSide = 30;
  engine = MakeEngine(IdealClip(kSingle));
  const auto render = [&](EPixelFormat format, ELayout layout) {
    // Holds exactly the packed rows for kSide pixels, with no room for the wider row that a
    // centred layout can take.
    Bytes picture(MinimumRowBytes(format, kSide) * kSide);
    EXPECT_TRUE(engine->SetPixelFormat(format) &&
                engine->SetOutputMode(kSingleEquirect, kSide, kSide, 0, layout));
    if (!engine->TransformImage(source.data(), picture.data(), kSide, kSide, 0)) picture.clear();
    return picture;
  };
  // The check for a non-empty picture matters, because two refused renders would both be empty and
  // so compare equal.
  EXPECT_THAT(render(kYuy2, ELayout::kSingleCentred),
              testing::AllOf(testing::Not(testing::IsEmpty()), render(kYuy2, ELayout::kSingle)));
  EXPECT_THAT(render(kRgb24, ELayout::kSingleCentred), testing::IsEmpty());
}

TEST_F(Transform, AFailedMapBuildLeavesTheDirectPath) {
  KroOptraCore core(IdealClip(), 1, 1);
  ASSERT_TRUE(core.SetOutputSettings(kDualEquirect, {62, 31}, kSideBySide) &&
              core.SetupOptraTransform(kV216));
  // The failed build also discards the good map from the setup before it, and TransformPoint then
  // answers without one.
  EXPECT_FALSE(core.SetupOptraTransform(kGpuYCbCr8));
  EXPECT_EQ(core.GetMap(), nullptr);
  // At a width of 62 the left eye's centre is 15.5, the middle of column 15, so this pixel looks
  // straight ahead. It lands on the centre of the source's right half, 96 by 32, less the half
  // pixel.
  const PixelPosition centre = core.TransformPoint(15, 15).value();
  EXPECT_EQ(std::pair(centre.x, centre.y), std::pair(95.5, 31.5));
}

TEST_F(Transform, ImageObjectsBringTheirOwnRowsAndLayout) {
  using Image = std::unique_ptr<KroImageObject>;
  Prepare(kRgb24, ELayout::kStacked);
  Bytes expected(60 * 60 * 3);
  ASSERT_TRUE(engine->TransformImageWithMap(source.data(), expected.data(), ELayout::kStacked, 0));

  // Back to side by side, so the stacked result below can only come from the image object's own
  // layout.
  Prepare();
  KroMemoryAllocator& allocator = *engine->GetAllocator();
  const auto bytesOf = [](const Image& image) {
    const auto* data = static_cast<const uint8_t*>(image->GetData());
    return Bytes(data, data + image->GetSize());
  };
  Image stacked(allocator.CreateImageRGB24(0, 60, 30, 0, kImageLayoutDoubleHeight));
  ASSERT_TRUE(engine->TransformImageObjectAlloc(source.data(), *stacked, 0));
  EXPECT_EQ(bytesOf(stacked), expected);

  const Image padded(allocator.CreateImageRGB24Simple(0, 128, 64, 400));
  for (int row = 0; row < 64; ++row) {
    // The source rows are 384 bytes and the image's 400, so a single copy of the whole block would
    // shift each row after the first.
    std::copy_n(&source[row * 384], 384, static_cast<uint8_t*>(padded->GetData()) + row * 400);
  }
  // A fresh image, so the bytes of the first transform cannot stand in for the second.
  stacked.reset(allocator.CreateImageRGB24(0, 60, 30, 0, kImageLayoutDoubleHeight));
  ASSERT_TRUE(engine->TransformImageObject(*padded, *stacked));
  EXPECT_EQ(bytesOf(stacked), expected);
  EXPECT_EQ(engine->GetInputSize().rowBytes, 400);

  const Image small(allocator.CreateImageRGB24Simple(0, 60, 29, 0));
  // One row short of the output size here, and not the clip's shape as a source below.
  EXPECT_FALSE(engine->TransformImageObject(*padded, *small));
  EXPECT_FALSE(engine->TransformImageObject(*small, *stacked));
}

TEST_F(Transform, MapBuildsAndFramesOfOneEngineTakeTurns) {
  Prepare(kYuy2);
  const Bytes expected = Mapped();
  // Rebuilds the map while this thread renders. The settings stay the same, so each frame must
  // equal the first one, and a half-built map would show as a difference.
  std::thread builder([&] {
    for (int i = 0; i < 30; ++i) EXPECT_TRUE(engine->PrepareTransform());
  });
  for (int i = 0; i < 30; ++i) EXPECT_EQ(Mapped(), expected);
  // Must be reached on every path, since destroying a thread that is still joinable ends the
  // program; an ASSERT in the loop above could skip it.
  builder.join();
}

}  // namespace
}  // namespace vyr::test
