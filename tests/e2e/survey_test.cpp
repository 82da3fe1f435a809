// The survey starts once in a process, so each case has a process of its own.
#include "foundation/registry_reader.h"
#include "platform/file.h"
#include "platform/library.h"
#include "platform/path.h"
#include "platform/text.h"
#include "tests/e2e/module_test.h"
#include "tests/support/environment.h"
#include "tests/support/fresh_process.h"
#include "tests/support/xml_items.h"
#include "tests/survey/survey_environment.h"

namespace vyr::test {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Key;
using testing::Not;
using testing::SizeIs;

// A machine on which the survey program is installed.
struct Machine {
  // Runs once all members exist, so the registry values can point to the finished recording
  // program.
  Machine() { registry.Register(program); }

  // The file of the one message that was handed over since the last call.
  std::u16string TakeMessage(const std::string& mode) {
    // Expects exactly one waiting message and a program run that names this very file. The setting
    // zh_CN must arrive as zh.
    const auto files = MessageFiles();
    EXPECT_THAT(files, SizeIs(1));
    EXPECT_EQ(program.TakeRun(), HandOver(mode, files.at(0), "zh"));
    const std::u16string taken = folder.PathOf(u"taken.xml");
    // Moving the file away empties the list, so the next call sees what was written since. Each
    // call overwrites the same taken.xml, so its content must be read before the next one.
    EXPECT_TRUE(platform::MoveFileTo(files[0], taken));
    return taken;
  }

  XmlItems TakeUsage() { return ReadXmlItems(TakeMessage("SendData_Dax")).value(); }

  // The program's path is built from the folder, so the folder must be declared first; it is also
  // destroyed last. The space in the program's name checks that the path is passed on as one
  // piece.
  ScratchFolder folder;
  RecordingProgram program{folder.PathOf(u"survey program.exe")};
  SurveyRegistry registry;
  ScopedRegistryValue language{kPluginRegistryKey, u"lang", u"zh_CN"};
  ScopedTempFolder tempFolder;
};

// The message may hold more than the listed items, so a test names just those it cares about.
auto Holds(const XmlItems& items) { return testing::IsSupersetOf(items); }

// Gives each of the four occasions for a message: an open, the button, a close and the effect's
// end.
void UseEverything(const std::function<void()>& afterStart = [] {}) {
  const editor::Plugin plugin(PackageFolder());
  // Runs after the module has started but before the first message, so a caller can spoil the
  // surroundings in between.
  afterStart();
  const auto clip = ImportUncalibrated(plugin, "compact.mp4");
  editor::EffectPanel(*clip).Press(kSurveyButton);
  // Without a rendered frame the close would send nothing. At the end of the function the clip is
  // destroyed before the plugin, so its message comes before the one about the effect.
  clip->Render();
}

TEST(Survey, WithoutACountryLeavesNoTrace) {
  InFreshProcess([] {
    Machine machine;
    // The country is removed from both registry views, so neither can supply it. The backup value
    // is set all the same and must not bring the survey to life.
    machine.registry.country32.Set(std::nullopt);
    machine.registry.country64.Set(std::nullopt);
    machine.registry.backup.Set(1u);
    UseEverything();
    EXPECT_THAT(platform::ListFolder(platform::TempFolder().value()), testing::ElementsAre(u"Kro"))
        << "Only the calibration's work folder belongs there.";
    EXPECT_FALSE(machine.program.WasStarted());
  });
}

TEST(Survey, ThatCannotBeHandedOverNeverTroublesTheHost) {
  InFreshProcess([] {
    Machine machine;
    // The registry still names the program, but its file is gone. All four messages are written
    // and stay behind, since nobody takes them.
    platform::RemoveFile(machine.program.Path());
    UseEverything();
    EXPECT_THAT(MessageFiles(), SizeIs(4));

    const RecordingProgram reinstalled(machine.program.Path());
    // The program is back, but now the temporary folder is unusable, so there is no file to hand
    // over and the program must not be started.
    UseEverything([&] { machine.tempFolder.MakeUnusable(); });
    EXPECT_FALSE(reinstalled.WasStarted());
  });
}

TEST(Survey, DescribesAMovieAndTheComputerWhenTheMovieIsFirstOpened) {
  InFreshProcess([] {
    Machine machine;
    const editor::Plugin plugin(PackageFolder());
    // Opening the clip is what sends the message; nothing has been rendered yet.
    editor::Clip clip(plugin, FixturePath("h264_aac.mp4"));
    const XmlItems items = machine.TakeUsage();
    // The host's name comes from the running executable, which is the test program itself.
    const std::string host = platform::ToUtf8(platform::FileName(platform::ExecutablePath()));
    EXPECT_THAT(items, Holds({{"PLUGIN_TYPE", "Premiere Pro"},
                              {"ParentAppName", host},
                              {"CameraName", "Vyr One"},
                              {"LensName", "Vyr Duo Wide"},
                              {"CameraSerialNumber", "012345678901"},
                              {"LensSerialNumber", "0000424242"},
                              {"HasLensMeta", "true"},
                              {"VideoSize", "640x360"},
                              {"VideoTime", "0"},
                              {"VideoFps", "29.97fps"},
                              {"VideoCodec", "H.264"},
                              {"VideoColorSumpling", "YUV420"},
                              {"VideoBitDepth", "8bit"},
                              {"VideoRange", "Video Range"},
                              {"QlogType", "OFF"},
                              {"HdrType", "OFF"},
                              {"AudioType", "AAC"},
                              {"AudioHz", "48000Hz"},
                              {"AudioBits", "16bit"},
                              {"AudioChannels", "2ch"},
                              {"ExifSoftware", "vyr-clip-maker"},
                              {"ShootingType", "IPB"},
                              {"VRClearMode", "Off"}}));
    // These depend on the machine, so it is enough that the processor is named and the memory is
    // more than nothing.
    EXPECT_THAT(items, Contains(Key("SIW_CPU")));
    EXPECT_GT(std::stoll(items.at("SIW_RAM")), 0);

    // Neither the close of a clip that was not rendered nor a reopen is worth a message.
    clip.Close();
    clip.Open();
    EXPECT_THAT(MessageFiles(), IsEmpty());
  });
}

TEST(Survey, CountsAClipsFrameRequestsBySettingAndReportsThemAtItsClose) {
  InFreshProcess([] {
    Machine machine;
    const editor::Plugin plugin(PackageFolder());
    const auto clip = ImportUncalibrated(plugin, "hevc_ipcm4.mp4");
    // Takes the message about the opening out of the way, so that the checks below see what
    // rendering and closing add.
    machine.TakeUsage();

    clip->Render();
    VRSettingsRecord settings = clip->Settings();
    // The first frame was rendered without parallax correction, mask or pan, and the next two will
    // have all three. This gives 2 on and 1 off for parallax, 2 with a pan, and 3 without a tilt.
    settings.parallaxCorrection = settings.lensMask = 1;
    settings.pan = 2;
    clip->SetSettings(settings);
    clip->Render();
    clip->Render();
    // Frame requests are counted silently; the numbers go out with the close.
    EXPECT_THAT(MessageFiles(), IsEmpty());

    clip->Close();
    const XmlItems items = machine.TakeUsage();
    // The last two items belong to the report on the effect, so a clip's message carries -1 for
    // them.
    EXPECT_THAT(items, Holds({{"VideoCodec", "HEVC"},
                              {"VideoBitDepth", "10bit"},
                              {"AudioChannels", "4ch"},
                              {"UI_ParallaxOnNum", "2"},
                              {"UI_ParallaxOffNum", "1"},
                              {"UI_PanNonZeroNum", "2"},
                              {"UI_TiltZeroNum", "3"},
                              {"UI_LensMaskOnNum", "2"},
                              {"UI_HorizontalRollOffNum", "3"},
                              {"UI_HorizontalOffNum", "-1"},
                              {"UI_ParallaxNum", "-1"}}));
    EXPECT_THAT(items, Not(Contains(Key(testing::StartsWith("ERR_")))));
  });
}

TEST(Survey, ReportsAStillWithHostileTextsAndWhatWentWrongWithIt) {
  InFreshProcess([] {
    Machine machine;
    const editor::Plugin plugin(PackageFolder());
    std::string still = ReadText(FixturePath("srgb.jpg"));
    // The new text also has 12 bytes, as the é takes two in UTF-8, so nothing else in the file
    // moves. It mixes characters that XML must escape with a control character and a byte that is
    // not valid UTF-8; the last two are each replaced.
    still.replace(still.find("012345678901"), 12, "<&\x01\xFF]]>é901");
    const auto clip =
        ImportUncalibrated(plugin, "srgb.jpg", machine.folder.Write(u"odd.jpg", still));
    const XmlItems items = machine.TakeUsage();
    // On Windows the clip's texts pass through the system's code page, whose replacement is "?".
    EXPECT_THAT(items.at("CameraSerialNumber"),
                testing::AnyOf("<&\uFFFD\uFFFD]]>é901", "<&\uFFFD?]]>é901"));
    EXPECT_THAT(items, Holds({{"VideoCodec", "JPEG"},
                              {"VideoTime", "1"},
                              {"ShootingType", "JPG"},
                              {"OthCnvJPG", "false"}}));

    // A size of 640x100 is refused. The failed request still makes the close worth a message,
    // which then reports the errors.
    EXPECT_NE(AnswerTo([&] { clip->Render({.size = {640, 100}}); }), 0);
    clip->Close();
    EXPECT_THAT(machine.TakeUsage(),
                Holds({{"ERR_LensProcess", "yes"}, {"ERR_DisplayProcess", "yes"}}));
  });
}

TEST(Survey, ReportsTheEffectsUseAtItsEndAndOffersItsButton) {
  InFreshProcess([] {
    Machine machine;
    // Starts and ends the module without ever creating a panel.
    editor::Plugin{PackageFolder()};
    EXPECT_THAT(MessageFiles(), IsEmpty()) << "The effect was never applied.";
    {
      // The block ends the plugin before the last check, because the report on the effect is sent
      // at that point. The clip is never rendered, so its close adds no second message.
      const editor::Plugin plugin(PackageFolder());
      const auto clip = ImportUncalibrated(plugin, "compact.mp4");
      machine.TakeUsage();
      editor::EffectPanel panel(*clip);
      // Two changes of the parallax switch, one of the roll slider and one press of the update
      // button are what the report must count: 2, 1 and 1.
      panel.Check(kParallaxParameter, false);
      panel.Check(kParallaxParameter, true);
      panel.Slide(kRollParameter, 1.5);
      panel.Press(kUpdateButton);

      EXPECT_EQ(panel[kSurveyButton].uiFlags & kParameterUiDisabled, 0u);
      panel.Press(kSurveyButton);
      // The button's message goes out under another mode and has no items, just the root element
      // with its version.
      const std::u16string agreement = machine.TakeMessage("ChangeAgreementStatus");
      EXPECT_EQ(ReadXmlItems(agreement), XmlItems());
      EXPECT_THAT(ReadText(agreement), testing::HasSubstr(" Version=\"1.0.0.0\"/>"));
    }
    // Here the roles are reversed: the counts of changes are filled in, and the count of frames by
    // setting is -1.
    EXPECT_THAT(machine.TakeUsage(), Holds({{"PLUGIN_TYPE", "After Effects"},
                                            {"UI_ParallaxNum", "2"},
                                            {"UI_HorizontalNum", "0"},
                                            {"UI_RollNum", "1"},
                                            {"UI_CheckVerUp", "1"},
                                            {"UI_OpenHP", "0"},
                                            {"UI_ParallaxOnNum", "-1"}}));
  });
}

}  // namespace
}  // namespace vyr::test
