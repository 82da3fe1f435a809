/*
 * Loads a small sample library and checks what can be got from it: exported functions, string
 * resources and the path it was loaded from. The second test covers files that cannot be loaded.
 */
#include "platform/library.h"

#include <gtest/gtest.h>

#include "platform/path.h"
#include "platform/resources.h"
#include "tests/support/environment.h"
#include "tests/support/paths.h"

namespace vyr::platform {
namespace {

TEST(Library, OffersItsExportsTextsAndPath) {
  const std::u16string path = test::DoublePath("sample.dll");
  const auto library = Library::Load(path);
  ASSERT_TRUE(library);
  EXPECT_EQ(library->Find<int (*)()>("Answer")(), 42);
  EXPECT_FALSE(library->FindAddress("NotExported"));
  EXPECT_EQ(LoadedModulePath(u"sample.dll"), path);

  EXPECT_EQ(ReadStringResource(*library, 101), u"Pan");
  EXPECT_EQ(ReadStringResource(*library, 104), u"視差補正");
  EXPECT_EQ(ReadStringResource(*library, 129), u"In another table");
  // String resources are stored in blocks of sixteen. 102 shares the block 96 to 111 with 101 and
  // 104, so it is an empty entry in a block that exists, unlike 500.
  EXPECT_FALSE(ReadStringResource(*library, 102));
  EXPECT_FALSE(ReadStringResource(*library, 500));
}

TEST(Library, RefusesWhatIsNoLibrary) {
  const test::ScratchFolder folder;
  EXPECT_FALSE(Library::Load(folder.PathOf(u"missing.dll")));
  // The file exists and has the right extension, so only its contents can make the load fail.
  EXPECT_FALSE(Library::Load(folder.Write(u"text.dll", "no library")));
  EXPECT_FALSE(LoadedModulePath(u"text.dll"));
}

}  // namespace
}  // namespace vyr::platform
