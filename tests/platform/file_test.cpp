/*
 * Checks path handling and file access by reading back through one call what another has written.
 * The path test only takes strings apart, while the others work on real files in a ScratchFolder
 * or below TempFolder(). Failures are expected as empty or false answers, not as exceptions.
 */
#include "platform/file.h"

#include <gmock/gmock.h>

#include "platform/path.h"
#include "tests/support/environment.h"

namespace vyr::platform {
namespace {

using testing::ElementsAre;

TEST(Path, SplitsWhatItJoined) {
  const std::u16string path = JoinPath(u"clips", u"a.b", u"海.tar.Mp4");
  EXPECT_EQ(FileName(path), u"海.tar.Mp4");
  EXPECT_EQ(Extension(path), u".Mp4");
  EXPECT_EQ(ParentFolder(path), JoinPath(u"clips", u"a.b"));
  // The only dot is in the folder's name, so a search for the last dot must stop at the separator.
  EXPECT_EQ(Extension(JoinPath(u"a.b", u"clip")), u"");
}

TEST(File, ReadsRangesOfAFileWithAnyName) {
  const test::ScratchFolder folder;
  const auto file = File::Open(folder.Write(u"海 の 🎥.bin", "abcdef"));
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Size(), 6u);
  EXPECT_THAT(ListFolder(folder.Path()), ElementsAre(u"海 の 🎥.bin"));

  uint8_t bytes[3];
  EXPECT_TRUE(file->ReadAt(3, bytes));
  EXPECT_THAT(bytes, ElementsAre('d', 'e', 'f'));
  // Three bytes from offset 4 would end at 7, past the size of 6. ReadAt is all or nothing and
  // fails, while ReadUpTo settles for the two bytes left.
  EXPECT_FALSE(file->ReadAt(4, bytes));
  EXPECT_EQ(file->ReadUpTo(4, bytes), 2u);
  // Cut to 32 bits this offset would be 0, and the read would wrongly succeed.
  EXPECT_FALSE(file->ReadAt(uint64_t{1} << 32, bytes));
  // Here offset + 3 wraps round to 2, which a plain comparison with the size would let through.
  EXPECT_FALSE(file->ReadAt(UINT64_MAX, bytes));
}

TEST(File, OpensOnlyFilesThatExistAndKeepsTheirContents) {
  const test::ScratchFolder folder;
  EXPECT_FALSE(File::Open(folder.Path()));
  EXPECT_FALSE(File::Open(folder.PathOf(u"missing"), File::Access::kWrite));
  EXPECT_FALSE(WriteWholeFile(JoinPath(folder.Path(), u"missing", u"file"), "x"));

  const std::u16string path = folder.Write(u"kept", "footage");
  // Opening for writing must not truncate: the seven bytes of "footage" are still there
  // afterwards.
  EXPECT_TRUE(File::Open(path, File::Access::kWrite));
  EXPECT_EQ(ReadWholeFile(path)->size(), 7u);
}

TEST(File, MakesCopiesAndRemovesTemporaryFiles) {
  const std::u16string folder = JoinPath(TempFolder().value(), u"one", u"two");
  ASSERT_TRUE(CreateFolders(folder));
  const auto first = CreateUniqueFile(folder, u"Zql").value();
  EXPECT_NE(CreateUniqueFile(folder, u"Zql").value(), first);
  EXPECT_TRUE(FileName(first).starts_with(u"Zql"));

  // A stream in text mode on Windows would expand the line feed and take 0x1A for the end of the
  // file, so these bytes show that contents pass unchanged.
  ASSERT_TRUE(WriteWholeFile(first, "a\n\x1A"));
  EXPECT_TRUE(CopyFileTo(first, first + u".copy"));
  EXPECT_THAT(ReadWholeFile(first + u".copy").value(), ElementsAre('a', '\n', 0x1A));
  EXPECT_TRUE(RemoveFile(first));
  EXPECT_FALSE(PathExists(first));
  EXPECT_FALSE(RemoveFile(first));
}

}  // namespace
}  // namespace vyr::platform
