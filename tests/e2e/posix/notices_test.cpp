// What reaches the user beside the effect panel. On POSIX a message box is a line on standard
// error, and the browser is found through the search path.
#include "foundation/registry_reader.h"
#include "tests/e2e/module_test.h"
#include "tests/support/environment.h"
#include "tests/support/fresh_process.h"
#include "tests/support/recording_program.h"
#include "tests/support/scoped_registry_value.h"

namespace vyr::test {
namespace {

// Exactly these messages, by their first words.
testing::Matcher<const std::string&> Messages(std::initializer_list<std::string> beginnings) {
  // MatchesRegex must match the whole text, so a missing, extra or reordered line fails. Each part
  // stands for one line: the fixed prefix, the given words, then whatever follows up to the line's
  // end.
  std::string pattern;
  for (const std::string& words : beginnings) pattern += "Vyr VR Plugin: " + words + "[^\n]*\n";
  return testing::MatchesRegex(pattern);
}

// All the paths share one plugin in one process, so a message meant to appear once shows up as a
// single line although its cause occurs twice. AnswerTo swallows the refusal of a clip that cannot
// be opened, so the loop goes on.
void OpenEachTwice(std::initializer_list<std::u16string> paths) {
  const editor::Plugin plugin(PackageFolder());
  for (const std::u16string& path : paths) {
    for (int time = 0; time < 2; ++time) {
      AnswerTo([&] { editor::Clip(plugin, path, editor::Clip::Unopened()).Open(); });
    }
  }
}

TEST(Messages, ExplainEachKindOfTroubleOnce) {
  InFreshProcess(
      [] {
        const ScratchFolder folder;
        // Six clips opened twice are twelve attempts, yet just four lines are expected.
        OpenEachTwice({FixturePath("srgb.jpg"), folder.Write(u"foreign.mp4", "another importer's"),
                       FixturePath("unpaired.mp4"), FixturePath("odd_size.mp4"),
                       FixturePath("single.mp4"), FixturePath("screen.mp4")});
      },
      Messages({"This clip cannot be imported: its lens",
                "This clip cannot be imported: its camera",
                "This clip was recorded with a single lens", "Some source settings"}));
}

TEST(Messages, AboutLimitedSettingsAreForTheEditorAlone) {
  InFreshProcess(
      [] {
        // Code 0 stands for a host other than the expected editor. The same two clips then give
        // the single-lens message alone, here in Russian because of the language setting.
        editor::CurrentBehaviour().applicationCode = 0;
        const ScopedRegistryValue language(kPluginRegistryKey, u"lang", std::u16string(u"ru"));
        OpenEachTwice({FixturePath("single.mp4"), FixturePath("screen.mp4")});
      },
      Messages({"Этот клип снят одним объективом"}));

  InFreshProcess(
      [] {
        const editor::Plugin plugin(PackageFolder());
        const auto clip = ImportUncalibrated(plugin, "srgb.jpg");
        // Here the host keeps its default code, and a version 1 record is enough to bring up the
        // message.
        clip->SetSettings({.size = 120, .version = 1, .calibration = {}});
        clip->FetchInformation();
      },
      Messages({"Some source settings"}));
}

TEST(Website, IsOpenedInTheBrowser) {
  InFreshProcess([] {
    const ScratchFolder folder;
    RecordingProgram browser(folder.PathOf(u"xdg-open"));
    // The search path is cut down to the scratch folder, so the recording program is the one
    // xdg-open that can be found, and no real browser starts.
    SetEnvironment("PATH", folder.Path());
    const editor::Plugin plugin(PackageFolder());
    const auto clip = ImportUncalibrated(plugin, "srgb.jpg");
    editor::EffectPanel(*clip).Press(kWebsiteButton);
    EXPECT_EQ(browser.TakeRun(), AsReceived(" https://support.example.com/vyr-vr-plugin"));
  });
}

}  // namespace
}  // namespace vyr::test
