/*
 * Exports a record over existing files, reads it back through the parameter loader and checks that
 * failed exports leave nothing in the work folder either.
 */
#include <gmock/gmock.h>

#include "optra/calibration/export_param.h"
#include "optra/parameters/optra_param_file.h"
#include "platform/file.h"
#include "platform/system.h"
#include "tests/optra/calibration/scripted_library.h"
#include "tests/support/environment.h"

namespace vyr::test {
namespace {

TEST(ExportParam, ReplacesTheTargetOnAnyDriveAndLeavesNothingElse) {
  const ScopedTempFolder tempFolder;
  const ScratchFolder folder;
  OPTRA_T record = {};
  record.FOV = 190000;

  std::vector<std::u16string> targets = {folder.PathOf(u"レンズ.ini")};
  // Another drive than the temporary folder's, natively and under Wine.
  if (platform::IsFolder(u"/dev/shm"))
    targets.push_back(u"/dev/shm/" + platform::NewGuidText().value());
  for (const std::u16string& target : targets) {
    // The old content is no parameter text, so that remains of it can show up as an ERROR from the
    // loader, which prints to standard output.
    ASSERT_TRUE(platform::WriteWholeFile(target, std::string(10'000, '$')));
    EXPECT_TRUE(ExportOptraParamFile(record, target));
    OPTRA_T exported = {};
    testing::internal::CaptureStdout();
    EXPECT_TRUE(LoadOptraParam(exported, target));
    EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::Not(testing::HasSubstr("ERROR")));
    EXPECT_EQ(exported.FOV, record.FOV);
    // Needed for the target in /dev/shm, which lies outside the scratch folder.
    platform::RemoveFile(target);
  }
  // Neither a missing parent folder nor a folder as the target can be written.
  EXPECT_FALSE(ExportOptraParamFile(record, folder.PathOf(u"no/such/folder.ini")));
  EXPECT_FALSE(ExportOptraParamFile(record, folder.Path()));
  EXPECT_THAT(WorkFiles(), testing::IsEmpty());
}

}  // namespace
}  // namespace vyr::test
