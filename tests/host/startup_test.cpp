/*
 * Checks the choices that the plugin takes from the registry at startup: its language, whether it
 * uses the GPU, and which website it opens. Each test sets real registry values through scoped
 * objects and then calls the function that reads them. The language and GPU functions may also
 * write: the language learnt from the editor is stored for other hosts, and a broken GPU setting
 * is replaced. The order of calls within a test therefore matters.
 */
#include <gmock/gmock.h>

#include "host/startup/plugin_registry.h"
#include "host/startup/ui_language.h"
#include "platform/file.h"
#include "tests/support/environment.h"
#include "tests/support/paths.h"
#include "tests/support/scoped_registry_value.h"

namespace vyr::test {
namespace {

using platform::RegistryValue;

RegistryValue Text(std::u16string_view text) { return std::u16string(text); }

TEST(Language, FollowsTheEditorAndLeavesItForOtherHosts) {
  const ScratchFolder folder;
  const std::u16string editor = folder.PathOf(u"Adobe Premiere Pro (Beta).exe");
  ASSERT_TRUE(platform::CopyFileTo(DoublePath("editor.dll"), editor));
  // French is set for another version, so an answer of fr would mean that the wrong key was read.
  const ScopedRegistryValue olderVersion(u"Software\\Adobe\\Premiere Pro\\23.0", u"Language",
                                         Text(u"fr_FR"));
  ScopedRegistryValue language(u"Software\\Adobe\\Premiere Pro\\24.0", u"Language", std::nullopt);
  const ScopedRegistryValue setting(kPluginRegistryKey, u"lang", Text(u"it"));

  // The editor's own key has no language yet. The answer is then English, and not the Italian of
  // the plugin's setting.
  EXPECT_EQ(DetectUILanguage(editor), u"en");
  EXPECT_EQ(setting.Get(), Text(u"it")) << "nothing was learnt, so nothing is written";

  // Territories are dropped except for Chinese. A language that is not offered becomes English,
  // and so does de without a territory.
  const std::pair<std::u16string_view, std::u16string_view> cases[] = {{u"ja_JP", u"ja"},
                                                                       {u"zh_CN", u"zh_CN"},
                                                                       {u"pt_BR", u"en"},
                                                                       {u"de_DE", u"de"},
                                                                       {u"de", u"en"}};
  for (const auto& [value, code] : cases) {
    language.Set(Text(value));
    EXPECT_EQ(DetectUILanguage(editor), code);
    EXPECT_EQ(setting.Get(), Text(code));
    // Another host has no such key and gets what the call before has stored.
    EXPECT_EQ(DetectUILanguage(u"other.exe"), code);
  }
}

TEST(Language, OnlyAPlainCodeIsTakenFromTheSetting) {
  ScopedRegistryValue setting(kPluginRegistryKey, u"lang", std::nullopt);
  EXPECT_EQ(DetectUILanguage(u"other.exe"), u"en");

  // Path separators, spaces, quotes, letters beyond ASCII and a value that is no text are all
  // refused, and English is used.
  for (const auto& value : {Text(u""), Text(u"/../../evil"), Text(u"..\\evil"), Text(u"en -x"),
                            Text(u"en\""), Text(u"日本"), RegistryValue(7u)}) {
    setting.Set(value);
    EXPECT_EQ(DetectUILanguage(u"other.exe"), u"en");
  }
  // Letters, digits, hyphens and underscores pass, even if no such language is known here.
  setting.Set(Text(u"sr-Latn_2"));
  EXPECT_EQ(DetectUILanguage(u"other.exe"), u"sr-Latn_2");

  setting.Set(Text(u"tr"));
  EXPECT_EQ(DetectUILanguage(u"other.exe"), u"tr");
  // The active language is not simply the detected code: for tr it is tk.
  EXPECT_EQ(GetActiveUILanguage(), u"tk");
}

TEST(GpuSetting, IsOnUnlessItIsZeroAndRepairsItself) {
  ScopedRegistryValue setting(kPluginRegistryKey, u"GpuAcceleration", RegistryValue(0u));
  EXPECT_FALSE(ReadGpuAccelerationSetting());
  setting.Set(RegistryValue(2u));
  EXPECT_TRUE(ReadGpuAccelerationSetting());
  // Any number is a valid setting and stays as it is; only a missing value or one of another type
  // is rewritten as 1.
  EXPECT_EQ(setting.Get(), RegistryValue(2u));

  // The text 0 is not the number 0, so it does not switch the GPU off.
  for (const auto& broken : {std::optional(Text(u"0")), std::optional<RegistryValue>()}) {
    setting.Set(broken);
    EXPECT_TRUE(ReadGpuAccelerationSetting());
    EXPECT_EQ(setting.Get(), RegistryValue(1u));
  }
}

TEST(WebsiteSetting, IsNothingButAWebAddress) {
  ScopedRegistryValue setting(kPluginRegistryKey, u"WebsiteAddress", std::nullopt);
  // A missing value gives the built-in address, while one that is present but unusable gives none
  // at all.
  EXPECT_TRUE(ReadWebsiteSetting().value().starts_with(u"https://support.example.com/"));

  for (const char16_t* address : {u"http://example.com", u"HTTPS://example.com/a?b=c"}) {
    setting.Set(Text(address));
    EXPECT_EQ(ReadWebsiteSetting(), address);
  }
  // A scheme with nothing after it, other schemes, a web address further inside, and quotes or
  // spaces are refused.
  for (const char16_t* other : {u"", u"https://", u"calc.exe", u"file:///etc/passwd",
                                u"\\\\server\\http://x", u"http://example.com\" --flag"}) {
    setting.Set(Text(other));
    EXPECT_EQ(ReadWebsiteSetting(), std::nullopt);
  }
}

}  // namespace
}  // namespace vyr::test
