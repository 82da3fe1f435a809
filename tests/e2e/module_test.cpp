/*
 * Opens a clip with a ready-made settings record for the tests, and checks after each test that
 * the editor got everything back.
 */
#include "tests/e2e/module_test.h"

#include "tests/clips/test_clips.h"

namespace vyr::test {

std::unique_ptr<editor::Clip> ImportUncalibrated(const editor::Plugin& plugin,
                                                 std::string_view name, std::u16string path) {
  if (path.empty()) path = FixturePath(name);
  auto clip = std::make_unique<editor::Clip>(plugin, path, editor::Clip::Unopened());
  clip->Open();
  const int32_t lensClass = RecipeOf(name).lensType == LensType::kDualScreen ? 0 : 1;
  // The record must be set before the description is fetched, since that is when its calibration
  // is taken up.
  clip->SetSettings({.calibration = {.lensClass = lensClass}});
  clip->FetchInformation();
  return clip;
}

void ModuleTest::TearDown() {
  // The test's own clips are gone by now, but m_plugin still lives, so the counts must reach zero
  // without the module being unloaded.
  editor::CurrentBehaviour() = {};
  EXPECT_EQ(editor::CurrentLedger().handles, 0);
  EXPECT_EQ(editor::CurrentLedger().locks, 0);
  EXPECT_EQ(editor::CurrentLedger().suites, 0);
  EXPECT_EQ(editor::LiveFrames(), 0);
}

}  // namespace vyr::test
