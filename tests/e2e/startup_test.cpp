// What the module does once in a process, so each case has a process of its own.
#include "foundation/registry_reader.h"
#include "platform/library.h"
#include "platform/resources.h"
#include "platform/system.h"
#include "platform/text.h"
#include "tests/e2e/module_test.h"
#include "tests/optra/gpu/scripted_gpu.h"
#include "tests/support/fresh_process.h"
#include "tests/support/package_copy.h"
#include "tests/support/recording_program.h"
#include "tests/support/scoped_registry_value.h"

namespace vyr::test {
namespace {

TEST(Startup, ThatFailedStaysFailed) {
  InFreshProcess([] {
    const PackageCopy package;
    package.Remove(u"AlignraLib.dll");
    // The temporary plugin starts the module and lets it go again at once, so each call is a full
    // attempt to start.
    const auto start = [&package] { editor::Plugin{package.Path()}; };
    EXPECT_EQ(AnswerTo(start), kImporterUnhandled);
    package.Install(platform::JoinPath(LibraryFolder(), u"AlignraLib.dll"), u"AlignraLib.dll");
    // The library is back in place, but the failure of the first attempt counts for the rest of
    // the process.
    EXPECT_EQ(AnswerTo(start), kImporterUnhandled);
  });
}

TEST(Startup, InAnotherHostCalibratesNoNewStillAndReservesNoMemory) {
  InFreshProcess([] {
    editor::CurrentBehaviour().applicationCode = 0;
    const editor::Plugin plugin(PackageFolder());
    // The constructor would calibrate a new still in the usual editor. Here the record must come
    // back with valid at 0.
    EXPECT_EQ(editor::Clip(plugin, FixturePath("srgb.jpg")).Settings().calibration,
              (CalibrationResult{.valid = 0, .lensClass = 1}));
    // The reservation is read after a movie has been opened, so the module has had its chance to
    // reserve memory.
    ImportUncalibrated(plugin, "compact.mp4");
    EXPECT_EQ(editor::CurrentLedger().lastReservation, 0u);
  });
}

TEST(Startup, HandsFramesToTheGpuUnlessTheSettingForbidsIt) {
  // The setting is written before the plugin starts, and each value gets a fresh process.
  for (const uint32_t allowed : {1u, 0u}) {
    InFreshProcess([allowed] {
      const ScopedRegistryValue setting(kPluginRegistryKey, u"GpuAcceleration", allowed);
      const PackageCopy package;
      package.Install(DoublePath("scripted_gpu.dll"), u"KroOptraCUDADLL.dll");
      const editor::Plugin plugin(package.Path());
      const editor::Frame frame = ImportUncalibrated(plugin, "compact.mp4")->Render();
      // The scripted library stands in for the real one and fills its frames with kPaint. A frame
      // counts as its work when all of its bytes have that value, which must be so with the
      // setting at 1 and not with it at 0.
      const size_t painted = std::ranges::count(frame->Bytes(), GpuScript::kPaint);
      EXPECT_EQ(painted == frame->byteCount, allowed == 1);
    });
  }
}

TEST(Texts, OfEveryLanguageAreCompleteAndItsOwn) {
  const auto load = [](std::u16string language) {
    const std::u16string file = u"VyrVRPluginRsc_" + language + u".dll";
    return platform::Library::Load(platform::JoinPath(LibraryFolder(), u"Rsc", file)).value();
  };
  const platform::Library english = load(u"en");
  for (const char16_t* language : {u"de", u"es", u"fr", u"it", u"ja", u"ko", u"ru", u"zh_CN"}) {
    for (const uint32_t id :
         {101, 102, 103, 104, 105, 106, 122, 123, 124, 125, 126, 129, 130, 132, 133, 134, 135}) {
      // Calling value() demands that the text exists in both libraries, and the inequality that it
      // is not just the English one.
      EXPECT_NE(platform::ReadStringResource(load(language), id).value(),
                platform::ReadStringResource(english, id).value());
    }
  }
}

TEST(Texts, NameTheParametersInTheUsersLanguageOrAllInEnglish) {
  using enum platform::CodePage;
  // Turkish has no texts of its own here, so English is expected. The code page is the one in
  // which the label is handed to the host.
  const struct {
    std::u16string language;
    std::u16string_view lensMask;
    platform::CodePage codePage;
  } cases[] = {{u"es", u"Máscara de objetivo", kAnsi},
               {u"fr", u"Masque d'objectif", kOem},
               {u"ja", u"レンズマスク", kOem},
               {u"tr", u"Lens Mask", kOem}};
  for (const auto& test : cases) {
    InFreshProcess([&test] {
      const ScopedRegistryValue language(kPluginRegistryKey, u"lang", test.language);
      const editor::Plugin plugin(PackageFolder());
      // If the code page cannot hold the translated word, the expected label is English too.
      EXPECT_EQ(plugin.DefaultParameters()[kLensMaskParameter].label,
                platform::ToCodePage(test.lensMask, test.codePage).value_or("Lens Mask"));
    });
  }
}

TEST(Updater, IsToldTheVersionTheNameAndAHarmlessLanguage) {
  InFreshProcess([] {
    const PackageCopy package;
    const editor::Plugin plugin(package.Path());
    const auto clip = ImportUncalibrated(plugin, "srgb.jpg");
    editor::EffectPanel panel(*clip);
    // With no updater in the package, the press must simply return.
    panel.Press(kUpdateButton);  // not installed

    // The recording program takes the updater's place inside the package copy, so the module finds
    // it where the real one would be.
    RecordingProgram updater(platform::JoinPath(package.LibraryPath(u"Updrift"), u"Updrift.exe"));
    ScopedRegistryValue language(kPluginRegistryKey, u"lang", std::u16string(u"zh_CN"));
    panel.Press(kUpdateButton);
    EXPECT_EQ(updater.TakeRun(), AsReceived(" QN 1.0.0 -n \"Vyr VR Plugin\" -l zh_CN"));

    // The setting changes while the module is running, so the press must read it afresh. A value
    // that is more than a language code is replaced by en, which keeps the extra option out of the
    // updater's command line.
    language.Set(std::u16string(u"de --uninstall"));
    panel.Press(kUpdateButton);
    EXPECT_EQ(updater.TakeRun(), AsReceived(" QN 1.0.0 -n \"Vyr VR Plugin\" -l en"));
  });
}

}  // namespace
}  // namespace vyr::test
