/*
 * Checks how the foundation code reads its surroundings: registry, debug output, version
 * resources, the host program and libraries loaded by name. The tests set up their own registry
 * values, scratch files and library doubles and share nothing but the key name. Several of them
 * capture stdout or stderr, because whether a failure is reported is part of what they check.
 */
#include <gmock/gmock.h>

#include <thread>

#include "foundation/closed_library.h"
#include "foundation/debug_print.h"
#include "foundation/host_environment.h"
#include "foundation/registry_reader.h"
#include "platform/path.h"
#include "tests/support/environment.h"
#include "tests/support/paths.h"
#include "tests/support/scoped_registry_value.h"
#include "tests/support/trace.h"

namespace vyr {
namespace {

using testing::StartsWith;
using testing::internal::CaptureStderr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStderr;
using testing::internal::GetCapturedStdout;

constexpr std::u16string_view kKey = u"SOFTWARE\\VyrFoundationTest";

TEST(RegistryReader, ReadsOnlyDwordsAndReportsOnlyFailedQueries) {
  const test::ScopedRegistryValue number(kKey, u"Number", 7u);
  const test::ScopedRegistryValue text(kKey, u"Text", u"12");  // Four bytes, like a DWORD.
  RegistryReader reader(kKey);
  uint32_t value = 0;

  CaptureStdout();
  EXPECT_TRUE(reader.ReadDWORD(u"Number", value));
  // A value of the wrong type and a key that does not exist both fail without a message. The size
  // cannot give the text away, so the type has to be looked at.
  EXPECT_FALSE(reader.ReadDWORD(u"Text", value));
  EXPECT_FALSE(RegistryReader(u"SOFTWARE\\VyrNoSuchKey").ReadDWORD(u"Number", value));
  EXPECT_EQ(GetCapturedStdout(), "");

  CaptureStdout();
  EXPECT_FALSE(reader.ReadDWORD(u"Missing", value));
  // 2 is the Windows code for a file or value that is not found.
  EXPECT_THAT(GetCapturedStdout(), StartsWith("Error=2, "));
  // Still the 7 of the first read: the failed ones leave the output alone.
  EXPECT_EQ(value, 7u);
}

TEST(RegistryReader, ListsAKey) {
  const test::ScopedRegistryValue value(kKey, u"Switch", 1u);
  // Creates Child on the way. The listing shows direct children, so neither Grandchild nor X
  // appears in it.
  const test::ScopedRegistryValue below(std::u16string(kKey) + u"\\Child\\Grandchild", u"X", 1u);
  CaptureStdout();
  RegistryReader(kKey).DumpKey();
  EXPECT_EQ(GetCapturedStdout(),
            "\nNumber of subkeys: 1\n(1) Child\n\nNumber of values: 1\n(1) Switch\n");
}

TEST(DebugPrint, CutsALongLine) {
  // The whole line would have 602 characters. The first 511 remain, the 7 and 510 letters, and the
  // line break is lost with the rest.
  const std::string letters(600, 'x');
  EXPECT_EQ(test::TraceOf([&] { DebugPrint("%d%s\n", 7, letters.c_str()); }),
            "7" + letters.substr(0, 510));
}

TEST(Versions, ComeFromTheVersionResource) {
  const std::u16string library = test::DoublePath("sample.dll");
  EXPECT_EQ(GetVersionString(library, true), u"1.3.12");
  EXPECT_EQ(GetVersionString(library, false), u"1.3.12.0");
  FileVersion version = {};
  EXPECT_TRUE(GetModuleFileVersion(library, version));
  EXPECT_EQ(version, (FileVersion{2, 7, 0, 65535}));
}

TEST(Versions, AFileWithoutTheResourceHasNone) {
  const test::ScratchFolder folder;
  // The octal escape ends after three digits; a hexadecimal one would swallow the E as well.
  for (const auto& path :
       {GetHostExePath(), folder.Write(u"short", "\177ELF"), folder.PathOf(u"missing")}) {
    EXPECT_EQ(GetVersionString(path, false), u"");
    FileVersion version = {};
    CaptureStderr();
    EXPECT_FALSE(GetModuleFileVersion(path, version));
    EXPECT_THAT(GetCapturedStderr(), StartsWith("GetFileVersionInfoSizeExW Error : "));
  }
}

TEST(HostEnvironment, KnowsTheProgramAndItsProcessors) {
  EXPECT_TRUE(platform::FileName(GetHostExePath()).starts_with(u"foundation_test"));
  uint32_t count = 0;
  EXPECT_EQ(GetLogicalProcessorCount(count), platform::ProcessorCountResult::kOk);
  // hardware_concurrency may return 0 when it does not know, so it serves as a lower bound.
  EXPECT_GE(count, std::thread::hardware_concurrency());
}

TEST(ClosedLibrary, IsLoadedOnlyWithEveryExport) {
  constexpr const char* kExports[] = {"Answer", "NotExported"};
  const ClosedLibraryRecord whole(test::DoublePath("sample.dll"), std::span(kExports, 1));
  ASSERT_TRUE(whole.IsLoaded());
  EXPECT_EQ(whole.Export<int (*)()>("Answer")(), 42);

  // The same library as above, now also asked for a name that it lacks: one missing export is
  // enough to count as not loaded.
  const ClosedLibraryRecord lacking(test::DoublePath("sample.dll"), kExports);
  EXPECT_FALSE(lacking.IsLoaded());
  EXPECT_STREQ(lacking.MissingExport(), "NotExported");
  EXPECT_FALSE(ClosedLibraryRecord(test::DoublePath("missing.dll"), kExports).IsLoaded());
}

}  // namespace
}  // namespace vyr
