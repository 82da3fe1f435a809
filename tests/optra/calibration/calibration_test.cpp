/*
 * Runs calibrations against a library whose behaviour each test scripts, and checks what the
 * library is given, what comes back and which files remain. A test sets `script` and `request`,
 * calls Calibrate, and compares the returned values and code. The fixture has already started one
 * library before a test begins, so the settings files exist from the outset. Tests that need them
 * missing delete the work folder first.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <future>
#include <latch>

#include "clipinfo/product_tables.h"
#include "optra/calibration/alignra_startup.h"
#include "optra/calibration/work_folder.h"
#include "platform/file.h"
#include "platform/path.h"
#include "tests/optra/calibration/scripted_library.h"
#include "tests/support/paths.h"
#include "tests/support/trace.h"

namespace vyr::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

using Calibration = ScriptedLibrary;

// Takes the settings files with it, so the next run has to create both the folder and the file
// that it needs.
void RemoveWorkFolder() {
  std::filesystem::remove_all(platform::ToNativePath(GetTempWorkFolder().value()));
}

// The order matters: the failing starts come first, because after one success a further start no
// longer loads anything.
TEST_F(Calibration, StartsOnceAndClearsOutWhatEarlierProcessesLeft) {
  const std::u16string foreign = platform::JoinPath(GetTempWorkFolder().value(), u"other.tmp");
  platform::WriteWholeFile(foreign, "kept");

  const auto traceOfFailure = [](const char* name) {
    return TraceOf([&] { EXPECT_FALSE(InitAlignraLib(DoublePath(name))); });
  };
  EXPECT_THAT(traceOfFailure("missing.dll"),
              AllOf(StartsWith("Remove : Zql"), HasSubstr("\nLoadLibraryW(vcomp140) Error : "),
                    HasSubstr("\nLoadLibraryW(AlignraLib) Error : ")));
  // This library loads but does not export `calib`, so the start gets one step further than with a
  // missing file.
  EXPECT_THAT(traceOfFailure("sample.dll"), HasSubstr("\nGetProcAddress(calib) Error : "));
  EXPECT_FALSE(GetAlignraLib());
  // The settings files that the fixture's own start wrote count as left over and are gone, while
  // the foreign file stays.
  EXPECT_THAT(WorkFiles(), ElementsAre(u"other.tmp"));

  ASSERT_TRUE(InitAlignraLib(PrepareDouble("1.2.0.0")));
  const auto files = WorkFiles();
  EXPECT_THAT(files, SizeIs(1 + kAlignraSettingsCount));
  // Loading this path failed above. It succeeds now only because the library already started is
  // kept, and the unchanged file list shows that nothing was written again.
  EXPECT_TRUE(InitAlignraLib(DoublePath("missing.dll")));
  EXPECT_TRUE(GetAlignraLib());
  EXPECT_EQ(WorkFiles(), files);
}

TEST_F(Calibration, HandsThePictureOverAndReadsTheAnswerBack) {
  tempFolder.MakeAwkward();
  request.record.FOV = 190000;
  request.lastCandidate = true;
  script = [&](const CalibCall& call) {
    // The fixture offers a stride of 0, which stands for rows without padding: 4 pixels of 3 bytes
    // make 12.
    EXPECT_EQ(std::tuple(call.image.width, call.image.height, call.image.stride),
              std::tuple(4, 2, 12));
    EXPECT_EQ(std::vector(call.image.pixels, call.image.pixels + pixels.size()), pixels);
    EXPECT_EQ(call.lastCandidate, 1);
    // The scores are set to -1 before the call, so a score that the library leaves alone can be
    // told from a real one.
    EXPECT_THAT(call.block.scores, testing::Each(-1.0));
    EXPECT_THAT(ReadNarrowPath(call.inputPath), HasSubstr("\r\nFOV = 190000.000000 ;\r\n"));
    // These assignments follow the echoed input, so they override the values that the same names
    // had there. The last one, 5000, is still accepted, whereas the next test has 5001 refused for
    // another angle.
    call.Answer(
        "left_eye_x0 = 1; left_eye_y0 = 2; right_eye_x0 = 3; right_eye_y0 = -1_000_000;"
        "left_eye_lambda = 5; left_eye_psi = 6; right_eye_lambda = 7; right_eye_psi = 5000;");
    call.block = {.scores = {10, 20, 30, 0.25}};
    return kCalibSuccess;
  };
  const Result result = Calibrate();
  EXPECT_TRUE(result.ended);
  EXPECT_EQ(result.values, (ParallaxCalibParam{1, 2, 3, -1'000'000, 5, 6, 7, 5000}));
  EXPECT_EQ(result.status.code, kCalibSuccess);
  EXPECT_THAT(result.status.scores, ElementsAre(10, 20, 30, 0.25));
}

// Only success and a weak fit let values through. Other library codes, even an unknown 42, are
// passed on with all values zero. If the code is good but the file is not, the run puts a code of
// its own in its place: a section name in the wrong case, an empty file and a missing file are
// unreadable, and one angle beyond 5000 either way discards the valid tilt of 9 as well.
TEST_F(Calibration, TurnsEveryAnswerIntoACodeAndLeavesNoParameterFile) {
  const struct {
    int32_t libraryCode;
    const char* output;  // None: the library deletes the file.
    int32_t code;
    double tilt;
  } kCases[] = {
      {kCalibWeakFit, "[OPTRA] left_eye_psi = 9;", kCalibWeakFit, 9},
      {kCalibTooFewMatches, "[OPTRA] left_eye_psi = 9;", kCalibTooFewMatches, 0},
      {42, "[OPTRA] left_eye_psi = 9;", 42, 0},
      {kCalibSuccess, "[optra] left_eye_psi = 9;", kCalibResultUnreadable, 0},
      {kCalibWeakFit, "", kCalibResultUnreadable, 0},
      {kCalibSuccess, nullptr, kCalibResultUnreadable, 0},
      {kCalibSuccess, "[OPTRA] left_eye_psi = 9; left_eye_lambda = 5001;", kCalibResultOutOfRange,
       0},
      {kCalibSuccess, "[OPTRA] left_eye_psi = 9; right_eye_roll = -5001;", kCalibResultOutOfRange,
       0},
  };
  for (const auto& each : kCases) {
    SCOPED_TRACE(&each - kCases);
    script = [&](const CalibCall& call) {
      // With a null output nothing is written afterwards, so the run finds no file at all, which
      // differs from the empty file of the case before.
      std::remove(call.outputPath.c_str());
      if (each.output) std::ofstream(call.outputPath) << each.output;
      return each.libraryCode;
    };
    testing::internal::CaptureStdout();  // A warning for each missing item.
    const Result result = Calibrate();
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(result.ended);
    EXPECT_EQ(result.status.code, each.code);
    EXPECT_EQ(result.values, ParallaxCalibParam{.left_eye_psi = each.tilt});
    // Only the settings files remain, so each run removed its input and output files, whatever its
    // outcome.
    EXPECT_THAT(WorkFiles(), SizeIs(kAlignraSettingsCount));
  }
}

TEST_F(Calibration, TellsOnlyOldLibrariesHowTheCameraWasHeld) {
  request.record.camera_psi = 12;
  request.record.camera_roll = -34;
  const std::pair<const char*, const char*> kCases[] = {
      {"1.1.9.9", "camera_psi = 12.000000 ;\r\ncamera_roll = -34.000000 ;"},
      {"1.2.0.0", "camera_psi = 0.000000 ;\r\ncamera_roll = 0.000000 ;"},
      {"2.0.0.0", "camera_psi = 0.000000 ;\r\ncamera_roll = 0.000000 ;"},
  };
  std::string input;
  script = [&](const CalibCall& call) {
    input = ReadNarrowPath(call.inputPath);
    return kCalibTooFewMatches;
  };
  for (const auto& [version, attitude] : kCases) {
    // The version belongs to the started library, so each case needs a start of its own. This also
    // installs the script's handler in that double.
    library = AlignraLib::Start(PrepareDouble(version));
    Calibrate();
    EXPECT_THAT(input, HasSubstr(attitude)) << version;
  }
}

// The camera model counts only together with the screen lens: the first case has the special model
// but another lens and still gets the general settings.
TEST_F(Calibration, GivesEachLensItsSettingsEvenAfterTheirFilesWereDeleted) {
  const std::tuple<LensType, CameraModelId, AlignraSettings> kCases[] = {
      {LensType::kDualWide, ScreenTuningModelId, AlignraSettings::kGeneral},
      {LensType::kDualCompact, 1, AlignraSettings::kGeneral},
      {LensType::kDualScreen, 1, AlignraSettings::kScreenLens},
      {LensType::kDualScreen, ScreenTuningModelId, AlignraSettings::kScreenLensSpecial},
  };
  std::string settings;
  script = [&](const CalibCall& call) {
    settings = ReadNarrowPath(call.settingsPath);
    return kCalibTooFewMatches;
  };
  for (const bool deleted : {false, true}) {
    for (const auto& [lensType, model, document] : kCases) {
      // In the second pass the folder goes before every run, so each document must be written
      // again rather than only the first.
      if (deleted) RemoveWorkFolder();
      request.lensType = lensType;
      request.cameraModelId = model;
      Calibrate();
      EXPECT_EQ(settings, GetSettingsDocument(document));
    }
  }
}

TEST_F(Calibration, RunsAtOnceWriteAMissingSettingsFileOnlyOnce) {
  constexpr int kRuns = 6;
  RemoveWorkFolder();
  // Holds every run inside the library until all six have arrived, which proves that they overlap.
  // Were the runs made to wait for one another, the test would hang here.
  std::latch allInside(kRuns);
  script = [&](const CalibCall& call) {
    allInside.arrive_and_wait();
    EXPECT_EQ(ReadNarrowPath(call.settingsPath), GetSettingsDocument(AlignraSettings::kGeneral));
    call.Answer("");
    return kCalibSuccess;
  };
  std::vector<std::future<Result>> runs;
  for (int run = 0; run < kRuns; ++run) {
    request.record.left_eye_psi = run;
    // The request is copied on this thread before the loop changes it again. Each task has its own
    // runner, because one runner refuses a second run while the first goes on.
    runs.push_back(std::async(std::launch::async, [this, own = request] {
      CalibParamRunner runner;
      return Calibrate(runner, own);
    }));
  }
  // The empty answer echoes the input, so each run must return its own number. A mix-up of the
  // parameter files would show here.
  for (int run = 0; run < kRuns; ++run) EXPECT_EQ(runs[run].get().values.left_eye_psi, run);
  // Just the general settings file that these runs needed, with no second copy and no parameter
  // files.
  EXPECT_THAT(WorkFiles(), SizeIs(1));
}

// The lock belongs to the open file, so a start-up in this process is like one in another.
TEST_F(Calibration, KeepsItsFilesThroughAnotherStartUp) {
  const std::u16string otherLibrary = PrepareDouble("1.2.0.0");
  script = [&](const CalibCall& call) {
    call.Answer("left_eye_psi = 9;");
    // A start clears out left-over files, but this run still holds its own. The settings must stay
    // readable, and the 9 expected below shows that the answer, written before the start, survived
    // too.
    EXPECT_TRUE(AlignraLib::Start(otherLibrary));
    EXPECT_NE(ReadNarrowPath(call.settingsPath), "");
    return kCalibSuccess;
  };
  EXPECT_EQ(Calibrate().values.left_eye_psi, 9);
  // With the run over nothing holds the files any longer, so now even the settings go.
  RemoveStaleTempFiles();
  EXPECT_THAT(WorkFiles(), testing::IsEmpty());
}

TEST_F(Calibration, WorksInTheTemporaryFolderItselfWhenItsOwnNameIsTaken) {
  // Asked for before the name is taken, because afterwards the same call returns the parent
  // folder.
  const std::u16string workFolder = GetTempWorkFolder().value();
  RemoveWorkFolder();
  platform::WriteWholeFile(workFolder, "a file");
  EXPECT_EQ(GetTempWorkFolder(), platform::ParentFolder(workFolder));
  script = [](const CalibCall& call) {
    call.Answer("");
    return kCalibSuccess;
  };
  EXPECT_EQ(Calibrate().status.code, kCalibSuccess);
}

TEST_F(Calibration, FailsCleanlyWithoutATemporaryFolder) {
  // The fixture's library was started while the folder still worked, so the run gets as far as
  // writing its input. A new start fails altogether.
  tempFolder.MakeUnusable();
  EXPECT_EQ(Calibrate().status.code, kCalibInputNotWritten);
  EXPECT_FALSE(AlignraLib::Start(PrepareDouble("1.1.9.9")));
}

// In turn: no pixels, a negative width, no rows, a stride of 11 where 4 pixels need 12 bytes, and
// a width whose threefold does not fit in 32 bits.
TEST_F(Calibration, RefusesAPictureThatItCouldNotCopy) {
  for (const CalibImage picture : {CalibImage{4, 2, 0, nullptr},
                                   {-4, 2, 0, pixels.data()},
                                   {4, 0, 0, pixels.data()},
                                   {4, 2, 11, pixels.data()},
                                   {INT32_MAX, 1, 0, pixels.data()}}) {
    request.picture = picture;
    EXPECT_FALSE(Calibrate().ended);
  }
}

TEST_F(Calibration, OutlivesALibraryThatThrows) {
  // Wraps a function directly, without a library file. The exception must not leave the run, which
  // reports that there was no result.
  library = std::make_shared<AlignraLib>(AlignraLibLoader{[](auto...) -> int32_t { throw 1; }});
  EXPECT_EQ(Calibrate().status.code, kCalibNoResult);
}

}  // namespace
}  // namespace vyr::test
