/*
 * Writes values through ScopedRegistryValue and reads them back through RegistryKey. The first
 * test stays in the current user's part, while the second writes to the machine's part, once for
 * each view.
 */
#include "platform/registry.h"

#include <gmock/gmock.h>

#include "tests/support/scoped_registry_value.h"

namespace vyr::platform {
namespace {

using enum RegistryRoot;
using enum RegistryView;

constexpr std::u16string_view kKey = u"SOFTWARE\\VyrPlatformTest";

TEST(Registry, KeepsNumbersAndTextsWhateverTheCaseOfTheirNames) {
  const test::ScopedRegistryValue number(kKey, u"Number", 0xFFFFFFFFu);
  test::ScopedRegistryValue text(kKey, u"Text", u"a longer text");
  // The new text is shorter than the old one, so nothing of the old may trail behind it. Its '='
  // must survive storage too.
  text.Set(u"日本=語");

  const auto key = RegistryKey::Open(kCurrentUser, u"Software\\vyrplatformtest");
  ASSERT_TRUE(key);
  EXPECT_EQ(key->Read(u"NUMBER"), RegistryValue(0xFFFFFFFFu));
  EXPECT_EQ(key->Read(u"Text"), RegistryValue(u"日本=語"));
  EXPECT_THAT(key->ValueNames(), testing::UnorderedElementsAre(u"Number", u"Text"));

  // The key was opened before the value goes, and must still notice that it is gone.
  text.Set(std::nullopt);
  EXPECT_FALSE(key->Read(u"Text"));
  // This name is only the beginning of an existing key's name, which must not count as a match.
  EXPECT_FALSE(RegistryKey::Open(kCurrentUser, u"SOFTWARE\\VyrPlatform"));
}

TEST(Registry, TheMachineHasTwoViews) {
  // Both values live at once under the same key and name, so views that shared storage would give
  // the same number twice.
  const test::ScopedRegistryValue narrow(kKey, u"View", 32u, kLocalMachine, kBits32);
  const test::ScopedRegistryValue wide(kKey, u"View", 64u, kLocalMachine, kBits64);
  EXPECT_EQ(RegistryKey::Open(kLocalMachine, kKey, kBits32)->Read(u"View"), RegistryValue(32u));
  EXPECT_EQ(RegistryKey::Open(kLocalMachine, kKey, kBits64)->Read(u"View"), RegistryValue(64u));
}

}  // namespace
}  // namespace vyr::platform
