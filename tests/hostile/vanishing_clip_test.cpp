// A clip that is deleted or cut short while the editor has it open.
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/path.h"
#include "platform/text.h"
#include "tests/support/environment.h"
#include "tests/support/paths.h"
#include "tools/vyr_host/editor/clip.h"

namespace vyr {
namespace {

struct Mishap {
  const char* clip;
  bool deleted;  // Otherwise only the first kilobytes stay.
};

// Matches a callable that throws the editor's failure with just this answer.
auto Answers(ImporterResult result) {
  return testing::Throws<editor::Failure>(testing::Field(&editor::Failure::answer, result));
}

class VanishingClip : public testing::TestWithParam<Mishap> {
 protected:
  std::u16string PutInPlace() const {
    return m_folder.Write(platform::ToUtf16(GetParam().clip), test::ReadFixture(GetParam().clip));
  }

  void Strike() const {
    const auto path = platform::ToNativePath(m_path);
    // Both branches must have the same type, and remove returns a bool where resize_file returns
    // nothing.
    GetParam().deleted ? void(remove(path)) : resize_file(path, 8000);
  }

  const editor::Plugin m_plugin{test::PackageFolder()};
  const test::ScratchFolder m_folder;
  // Must stay last, because PutInPlace writes into m_folder.
  const std::u16string m_path = PutInPlace();
};

// The clip is opened and its frame count taken while the file is whole. The last frame is
// requested because it can't have been shown before and its data lies beyond the bytes that a cut
// leaves.
TEST_P(VanishingClip, FailsItsRequestsAndWorksAgainOnceItIsBack) {
  editor::Clip clip(m_plugin, m_path);
  const editor::FrameOrder last = {.index = clip.FrameCount() - 1};
  Strike();
  EXPECT_THAT([&] { clip.Render(last); }, Answers(kImporterFailure));
  if (clip.Information().hasAudio) {
    EXPECT_THAT([&] { clip.ReadAudio(20000, 2000); }, Answers(kImporterFailure));
  }

  // The same clip object goes on without being reopened. The second one reads the untouched
  // fixture and shows what is right.
  PutInPlace();
  editor::Clip intact(m_plugin, test::FixturePath(GetParam().clip));
  EXPECT_TRUE(std::ranges::equal(clip.Render(last)->Bytes(), intact.Render(last)->Bytes()));
}

TEST_P(VanishingClip, NeverGivesAWrongPictureInTheMiddleOfPlayback) {
  editor::Clip clip(m_plugin, m_path);
  editor::Clip intact(m_plugin, test::FixturePath(GetParam().clip));
  // Starts playback, so that the file vanishes after a first frame has been served.
  clip.Render();
  Strike();
  for (int32_t index = 0; index < clip.FrameCount(); ++index) {
    // Stands outside the try block, so a failure of the intact clip is not mistaken for an
    // accepted one.
    const editor::Frame expected = intact.Render({.index = index});
    try {
      // Which frames still succeed is left open, since some may have been read before. Each must
      // be exactly right or be refused with the expected answer.
      EXPECT_TRUE(std::ranges::equal(clip.Render({.index = index})->Bytes(), expected->Bytes()))
          << index;
    } catch (const editor::Failure& failure) {
      EXPECT_EQ(failure.answer, kImporterFailure);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Clips, VanishingClip,
                         testing::Values(Mishap{"h264_aac.mp4", true},
                                         Mishap{"h264_aac.mp4", false},
                                         Mishap{"hevc_twos4.mp4", false}, Mishap{"srgb.jpg", true},
                                         Mishap{"srgb.jpg", false}));

}  // namespace
}  // namespace vyr
