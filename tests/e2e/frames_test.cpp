// Frames, as the host asks for them.
#include "platform/file.h"
#include "platform/path.h"
#include "platform/system.h"
#include "tests/clips/test_clips.h"
#include "tests/e2e/module_test.h"
#include "tests/e2e/view.h"
#include "tests/support/environment.h"
#include "tools/clip_maker/scene/slate.h"

namespace vyr::test {
namespace {

using namespace clip_maker;
using editor::FrameOrder;
using editor::kDirect;
using editor::Size;

using Frames = ModuleTest;

// The chart's four colourful patches stand where the scene has them, in their own colours.
void ExpectChart(const View& view, const Recipe& recipe) {
  // The rig gives the true direction of each patch for an eye.
  const Rig rig(recipe);
  for (const Eye eye : {Eye::kLeft, Eye::kRight}) {
    if (eye == Eye::kRight && recipe.IsSingleLens()) break;
    for (size_t patch = 0; patch < 4; ++patch) {
      const Bearing truth = rig.BodyBearing(eye, ChartPatchCentre(patch));
      // Tests the colour in the true direction first, then searches for the patch and allows its
      // centre to be half a degree off. The colour alone would still pass with the picture
      // slightly shifted inside a patch.
      EXPECT_LE(Distance(view.At(eye, truth), kChartColours[patch]), 12) << "patch " << patch;
      const Bearing found = view.FindPatch(eye, patch, truth).value();
      EXPECT_NEAR(found.longitude, truth.longitude, 0.5) << "patch " << patch;
      EXPECT_NEAR(found.latitude, truth.latitude, 0.5) << "patch " << patch;
    }
  }
}

TEST_F(Frames, ShowTheSceneAtEveryOfferedSizeMappedAndDirect) {
  const std::vector<Size> dual = {{640, 320}, {320, 160}, {160, 80}};
  const std::vector<Size> single = {{360, 360}, {180, 180}};
  const struct {
    std::string_view name;
    HostPixelFormat format;
    std::vector<Size> sizes;
  } cases[] = {
      {"h264_aac.mp4", HostPixelFormat::kYuy2, dual},
      {"h264_twos.mp4", HostPixelFormat::kYuy2, dual},
      {"hevc_twos4.mp4", HostPixelFormat::kV210, dual},
      {"hevc_ipcm4.mp4", HostPixelFormat::kV210, dual},
      {"compact.mp4", HostPixelFormat::kYuy2, dual},
      {"screen.mp4", HostPixelFormat::kYuy2, dual},
      {"single.mp4", HostPixelFormat::kYuy2, single},
      {"srgb.jpg", HostPixelFormat::kXrgb8, dual},
      {"compact.jpg", HostPixelFormat::kXrgb8, dual},
      {"screen.jpg", HostPixelFormat::kXrgb8, dual},
      {"single.jpg", HostPixelFormat::kXrgb8, single},
  };
  for (const auto& [name, format, sizes] : cases) {
    SCOPED_TRACE(name);
    const auto clip = Import(name);
    EXPECT_EQ(clip->PixelFormat(), format);
    ASSERT_EQ(clip->Sizes(), sizes);

    // An order without a size gives the largest one, which the smaller views are then measured
    // against.
    const View full(*clip);
    EXPECT_EQ(full.Size(), sizes.front());
    ExpectChart(full, RecipeOf(name));
    for (const Size size : sizes) {
      const View mapped(*clip, {.size = size});
      EXPECT_LT(mapped.DifferenceFrom(full), 10) << size.width;
      // Scaling may change a view a little, but a direct order of the same size must give exactly
      // the mapped picture.
      EXPECT_EQ(View(*clip, {.size = size, .kindB = kDirect}), mapped) << size.width;
    }
  }
}

TEST_F(Frames, OfAStillKeepItsColourSpaceAndComeWithItsProfile) {
  const auto srgb = Import("srgb.jpg");
  const auto wide = Import("adobergb.jpg");
  const auto profile = [](std::u16string_view name) {
    return platform::ReadWholeFile(platform::JoinPath(LibraryFolder(), u"Bin", name)).value();
  };
  EXPECT_EQ(srgb->Colour().name, "sRGB");
  EXPECT_EQ(srgb->Colour().icc, profile(u"sRGB Profile.icc"));
  EXPECT_EQ(wide->Colour().name, "AdobeRGB");
  EXPECT_EQ(wide->Colour().icc, profile(u"AdobeRGB.icc"));

  // The green patch is compared with literal numbers and not with kChartColours, as the pixels
  // stay in the still's own colour space.
  const Bearing green = Rig(RecipeOf("adobergb.jpg")).BodyBearing(Eye::kLeft, ChartPatchCentre(1));
  EXPECT_LE(Distance(View(*wide).At(Eye::kLeft, green), {103, 167, 81}), 8);
}

TEST_F(Frames, ComeInAnyOrder) {
  for (const std::string_view name : {"h264_aac.mp4", "hevc_twos4.mp4"}) {
    const auto clip = Import(name);
    const Rig rig(RecipeOf(name));
    // Covers neighbours, a jump ahead, a jump back, a repeat and the return to the start. The
    // number is read from the picture, so a wrong frame cannot pass for the right one.
    for (const int index : {0, 1, 23, 11, 12, 12, 5, 17, 0}) {
      EXPECT_EQ(View(*clip, {.index = index}).FrameNumber(rig), index) << name;
    }
  }
}

TEST_F(Frames, FollowTheHostsRowBytes) {
  for (const std::string_view name : {"compact.mp4", "hevc_twos4.mp4", "srgb.jpg"}) {
    const auto clip = Import(name);
    editor::CurrentBehaviour().rowPadding = 0;
    const View packed(*clip);
    // Padding moves the rows apart in memory but must not change the picture.
    editor::CurrentBehaviour().rowPadding = 96;
    EXPECT_EQ(View(*clip), packed) << name;
    // Makes the rows too short for their pixels, so the order has to fail instead of writing one
    // row over the next.
    editor::CurrentBehaviour().rowPadding = -256;
    EXPECT_EQ(AnswerTo([&] { clip->Render(); }), kImporterFailure) << name;
  }
}

TEST_F(Frames, ThatCannotBeMadeAreRefusedAndLeaveNoTrace) {
  // Orders that miss what the clip offers by one property: the index, the pixel format or the
  // size. A width of 640 is offered, but not with a height of 300. Without conversion a width of
  // 600 is still refused, and so is a height of 360, which is more than the picture has.
  const struct {
    std::string_view name;
    FrameOrder order;
    bool noConversion = false;
  } cases[] = {
      {"compact.mp4", {.index = 6}},
      {"compact.mp4", {.index = -1}},
      {"compact.mp4", {.pixelFormat = HostPixelFormat::kBgra8}},
      {"compact.mp4", {.size = {640, 300}}},
      {"compact.mp4", {.size = {640, 300}, .kindB = kDirect}},
      {"compact.mp4", {.size = {-640, -320}}},
      {"compact.mp4", {.size = {600, 300}}, true},
      {"compact.mp4", {.size = {640, 360}}, true},
      {"single.mp4", {.size = {360, 180}}},
      {"hevc_twos4.mp4", {.pixelFormat = HostPixelFormat::kYuy2}},
      {"hevc_twos4.mp4", {.size = {1280, 640}}},
      {"srgb.jpg", {.pixelFormat = HostPixelFormat::kYuy2}},
      {"srgb.jpg", {.size = {320, 320}}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    const auto clip = Import(test.name);
    editor::EffectPanel(*clip).Check(kNoConversionParameter, test.noConversion);
    const View before(*clip);
    // The second attempt shows that the first failure was not remembered as a success, and the
    // view afterwards that the clip still works.
    for (int attempt = 0; attempt < 2; ++attempt) {
      EXPECT_EQ(AnswerTo([&] { clip->Render(test.order); }), kImporterFailure);
    }
    EXPECT_EQ(View(*clip), before);
  }
}

TEST_F(Frames, WithoutConversionNeedOnlyAnOfferedWidth) {
  const auto clip = Import("compact.mp4");
  editor::EffectPanel(*clip).Check(kNoConversionParameter, true);
  const editor::Frame whole = clip->Render({.size = {320, 160}});
  const editor::Frame top = clip->Render({.size = {320, 50}});
  // A lower frame is the upper part of the whole one: its 50 rows must equal the first bytes of
  // the 160 rows.
  EXPECT_TRUE(std::ranges::equal(top->Bytes(), whole->Bytes().first(top->byteCount)));
}

TEST_F(Frames, OfAStillThatChangedItsSizeAreRefused) {
  const ScratchFolder folder;
  const std::u16string path = folder.Write(u"still.jpg", ReadFixture("misaligned.jpg"));
  editor::Clip clip(m_plugin, path, editor::Clip::Unopened());
  clip.Open(editor::kNoFileAccess);
  clip.SetSettings({.calibration = {.lensClass = 1}});
  clip.FetchInformation();
  // Rewrites the path while the clip is open and its information still describes the first
  // picture. Rendering has to notice the new size.
  folder.Write(u"still.jpg", ReadFixture("srgb.jpg"));
  EXPECT_EQ(AnswerTo([&] { clip.Render(); }), kImporterFailure);
}

TEST_F(Frames, AreTakenFromTheHostsCacheWhenItHasThem) {
  const auto clip = Import("compact.mp4");
  editor::CacheFramesOf(clip->ImporterId(), true);
  const FrameOrder order = {.index = 2, .size = {320, 160}};
  const editor::Frame first = clip->Render(order);
  EXPECT_EQ(clip->Render(order), first);
  // The order is the same, but the picture now depends on another pan, so the cached frame must
  // not be handed out.
  editor::EffectPanel(*clip).Slide(kPanParameter, 1);
  EXPECT_NE(clip->Render(order), first);
}

// Once the file is emptied, only the frames in the decoded-frame cache can still be served.
class DecodedFrames : public ModuleTest {
 protected:
  static constexpr int kFrames = 44;
  static constexpr int kScrubbing = 5;
  // Room for exactly forty decoded frames of 640 x 360 at two bytes a pixel, 18,432,000 bytes;
  // four fewer than the movie has.
  static constexpr uint64_t kCacheBytes = 40 * 640 * 360 * 2;

  void SetUp() override {
    // The tests need 4 GiB of page file to be available. The 64-bit operand keeps the shift from
    // overflowing an int.
    if (platform::AvailablePageFileBytes() < uint64_t{4} << 30) GTEST_SKIP() << "too little memory";
  }

  // Renders the frames from first up to, but not including, end. The small size saves time and
  // makes no difference to the cache, which holds decoded frames and not rendered ones.
  void Scrub(int kind, int first, int end) {
    for (int index = first; index < end; ++index) {
      m_clip.Render({.index = index, .size = {160, 80}, .kindB = kind});
    }
  }

  void ImportWith(uint64_t availableBytes) {
    // Has to be set before the clip is opened. The reservation is cleared too, so that what a test
    // finds there was made by this import.
    editor::CurrentBehaviour().availableBytes = availableBytes;
    editor::CurrentLedger().lastReservation = 0;
    m_clip.Open(editor::kNoFileAccess);
    m_clip.SetSettings({.calibration = {.lensClass = 1}});
    m_clip.FetchInformation();
  }

  // Empties the movie and then asks for each frame: one that still renders came from the cache,
  // and its number is checked as well. No frame can be decoded afterwards, so this has to be the
  // last step of a test.
  std::vector<int> UncachedFrames() {
    std::filesystem::resize_file(platform::ToNativePath(m_folder.PathOf(u"long.mp4")), 0);
    const Rig rig(RecipeOf("long.mp4"));
    std::vector<int> uncached;
    for (int index = kFrames - 1; index >= 0; --index) {
      const auto expectFrame = [&] {
        EXPECT_EQ(View(m_clip, {.index = index, .kindB = kScrubbing}).FrameNumber(rig), index);
      };
      // Runs from the last frame to the first and inserts at the front, so the list comes out in
      // ascending order.
      if (AnswerTo(expectFrame) != 0) uncached.insert(uncached.begin(), index);
    }
    return uncached;
  }

  // Declared before the clip, whose initialiser writes the movie into this folder.
  const ScratchFolder m_folder;
  editor::Clip m_clip{m_plugin, m_folder.Write(u"long.mp4", ReadFixture("long.mp4")),
                      editor::Clip::Unopened()};

 private:
  void TearDown() override {
    // As a member the clip outlives TearDown, so it is disposed of here, before the base class
    // finishes.
    m_clip.Dispose();
    ModuleTest::TearDown();
  }
};

TEST_F(DecodedFrames, TheFortyUsedLastAreKeptAlsoAfterAReopen) {
  ImportWith(kCacheBytes);
  EXPECT_EQ(editor::CurrentLedger().lastReservation, kCacheBytes);
  m_clip.Close();
  m_clip.Open(editor::kNoFileAccess);
  Scrub(kScrubbing, 0, 40);
  // Frames 0 to 39 fill the cache, and this makes 1 recent again. The four frames that follow push
  // out the four least recently used, which are 0, 2, 3 and 4.
  Scrub(kScrubbing, 1, 2);
  Scrub(kScrubbing, 40, kFrames);
  EXPECT_THAT(UncachedFrames(), testing::ElementsAre(0, 2, 3, 4));
}

TEST_F(DecodedFrames, AreDroppedByPlayback) {
  ImportWith(kCacheBytes);
  Scrub(kScrubbing, 0, 4);
  // One order of kind 3 empties the cache, and its own frame is not kept either, so all 44 are
  // missing.
  Scrub(3, kFrames - 1, kFrames);
  EXPECT_THAT(UncachedFrames(), testing::SizeIs(kFrames));
}

TEST_F(DecodedFrames, AreNotKeptUnlessTheHostGrantsTheMemory) {
  // With one byte too few nothing is reserved at all; the cache does not settle for fewer frames.
  ImportWith(kCacheBytes - 1);
  EXPECT_EQ(editor::CurrentLedger().lastReservation, 0u);
  Scrub(kScrubbing, 0, 4);
  EXPECT_THAT(UncachedFrames(), testing::SizeIs(kFrames));
}

}  // namespace
}  // namespace vyr::test
