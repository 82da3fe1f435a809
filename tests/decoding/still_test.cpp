/*
 * Decodes JPEG fixtures and checks the pixels, the colour space read from the Exif data, and the
 * failure for absent or truncated files. Before each test the decoder libraries are loaded; the
 * test then owns a scratch folder and its own copy of the JPEG bytes, which it may retag or cut.
 */
#include "decoding/still_decoder.h"

#include <gtest/gtest.h>

#include <numeric>

#include "clipinfo/image_library.h"
#include "tests/clips/test_clips.h"
#include "tests/support/environment.h"
#include "tests/support/paths.h"
#include "tools/clip_maker/camera.h"
#include "tools/clip_maker/file/camera_tags.h"

namespace vyr::test {
namespace {

class Still : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(LoadImageLibrary(LibraryFolder())); }

  ScratchFolder m_folder;
  std::vector<uint8_t> m_jpeg = ReadFixture("srgb.jpg");
};

TEST_F(Still, IsThePictureThatTheCameraTook) {
  const auto still = DecodeStillImage(FixturePath("srgb.jpg"));
  ASSERT_TRUE(still);
  EXPECT_EQ(still->width, 640);
  EXPECT_EQ(still->height, 360);
  const auto taken = clip_maker::Camera(RecipeOf("srgb.jpg")).ShootRgb24(0);
  ASSERT_EQ(still->pixels.size(), taken.size());
  // Mean absolute difference per component. The sizes must already match, because inner_product
  // does not check the second range.
  const double error =
      std::inner_product(taken.begin(), taken.end(), still->pixels.begin(), 0.0, std::plus(),
                         [](int a, int b) { return std::abs(a - b); });
  EXPECT_LT(error / taken.size(), 3.0) << "more than JPEG loses";
}

TEST_F(Still, IsSrgbUnlessItSaysAdobeRgb) {
  constexpr uint16_t kColorSpaceTag = 0xA001;
  using Stored = std::optional<uint16_t>;
  // Each pair is the stored tag and the reported space: 2 stays 2, but 3 and a missing tag both
  // become 1.
  for (const auto& [stored, reported] : {std::pair<Stored, int>{1, 1}, {2, 2}, {3, 1}, {{}, 1}}) {
    clip_maker::CameraTags tags = clip_maker::CameraTagsOf(RecipeOf("srgb.jpg"));
    // Drops the recipe's own entries, so the case without a value really has no tag.
    tags.exif = {};
    if (stored) tags.exif.Short(kColorSpaceTag, *stored);
    const auto path = m_folder.Write(u"still.jpg", clip_maker::WithTags(m_jpeg, tags));
    EXPECT_EQ(GetStillColorSpace(path), stored);
    EXPECT_EQ(DecodeStillImage(path).value().colorSpace, reported);
  }
}

TEST_F(Still, FailsWhenTheFileIsMissingOrCutShort) {
  EXPECT_FALSE(DecodeStillImage(m_folder.PathOf(u"missing.jpg")));
  EXPECT_FALSE(GetStillColorSpace(m_folder.PathOf(u"missing.jpg")));
  m_jpeg.resize(m_jpeg.size() * 3 / 4);
  EXPECT_FALSE(DecodeStillImage(m_folder.Write(u"cut.jpg", m_jpeg)));
}

}  // namespace
}  // namespace vyr::test
