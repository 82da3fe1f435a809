#include <gmock/gmock.h>

#include <chrono>
#include <set>
#include <thread>

#include "platform/file.h"
#include "platform/path.h"
#include "platform/text.h"
#include "survey/survey_state.h"
#include "tests/support/environment.h"
#include "tests/survey/survey_environment.h"

namespace vyr::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class SurveyHandOver : public testing::Test {
 protected:
  SurveyHandOver() { registry.Register(program); }

  static void Send(SurveyState& state, const SurveyMode& mode = kSendUsageData) {
    state.Send(mode, [](const CPCInfo&) { return "one\ntwo\n"; });
  }

  static void StartAndSend(std::u16string_view language = u"en") {
    SurveyState state;
    state.StartUp(language);
    Send(state);
  }

  ScratchFolder programFolder;
  RecordingProgram program{programFolder.PathOf(u"survey program.exe")};
  SurveyRegistry registry;
  ScopedTempFolder tempFolder;
};

TEST_F(SurveyHandOver, NeedsAPermittedCountryInBothViewsFromTheFirstStartUpOn) {
  using Value = std::optional<platform::RegistryValue>;
  const std::pair<Value, Value> kCases[] = {{{}, {}},       {u"JP", {}},    {{}, u"JP"},
                                            {u"JP", u"DE"}, {u"CN", u"CN"}, {81u, 81u}};
  for (const auto& [view32, view64] : kCases) {
    registry.country32.Set(view32);
    registry.country64.Set(view64);
    SurveyState state;
    Send(state);
    state.StartUp(u"en");
    registry.Register(program);
    state.StartUp(u"en");
    EXPECT_FALSE(state.IsActive());
    Send(state);
  }
  EXPECT_THAT(MessageFiles(), IsEmpty());
  EXPECT_FALSE(program.WasStarted());
}

TEST_F(SurveyHandOver, PassesTheFileAndTheLanguageOfTheFirstStartUp) {
  tempFolder.MakeAwkward();
  for (const auto& [code, language] : {std::pair(u"ja", "ja"), {u"zh_CN", "zh"}}) {
    SurveyState state;
    state.StartUp(code);
    state.StartUp(u"fr");
    Send(state);
    const auto files = MessageFiles();
    ASSERT_THAT(files, SizeIs(1));
    EXPECT_EQ(program.TakeRun(), HandOver("SendData_Dax", files[0], language));
    EXPECT_EQ(ReadText(files[0]), "one\ntwo\n");

    std::string shape = platform::ToUtf8(platform::FileName(files[0]));
    std::ranges::replace_if(
        shape, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }, '0');
    EXPECT_EQ(shape, "QNtoSDX_00000000-0000-0000-0000-000000000000.xml");
    platform::RemoveFile(files[0]);
  }
}

TEST_F(SurveyHandOver, KeepsACopyOnlyWhenTheBackupValueIsOne) {
  const std::u16string backups = platform::JoinPath(platform::TempFolder().value(), u"Dax");
  registry.backup.Set(2u);
  StartAndSend();
  EXPECT_FALSE(platform::PathExists(backups));
  registry.backup.Set(1u);
  StartAndSend();
  ASSERT_THAT(MessageFiles(backups), SizeIs(1));
  EXPECT_EQ(ReadText(MessageFiles(backups)[0]), "one\ntwo\n");
}

TEST_F(SurveyHandOver, LeavesTheFileWhenNoProgramIsRegistered) {
  registry.programPath.Set(std::nullopt);
  StartAndSend();
  EXPECT_THAT(MessageFiles(), SizeIs(1));
}

TEST_F(SurveyHandOver, WaitsForItsOwnRunningProgramAndThenStartsItAnyway) {
  RecordingProgram namesake(
      platform::JoinPath(programFolder.Path(), u"other", u"survey program.exe"));
  SurveyProgram survey(program.Path(), u"en", false);
  EXPECT_FALSE(survey.IsSurveyProgramRunning());

  program.Hold();
  survey.SendUsageSurvey(kSendUsageData, "first");
  ASSERT_TRUE(program.TakeRun());
  EXPECT_TRUE(survey.IsSurveyProgramRunning());
  EXPECT_FALSE(SurveyProgram(namesake.Path(), u"en", false).IsSurveyProgramRunning());

  const auto start = std::chrono::steady_clock::now();
  survey.SendUsageSurvey(kChangeAgreementStatus, "second");
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
  EXPECT_TRUE(program.TakeRun());
  program.Release();
  EXPECT_FALSE(survey.IsSurveyProgramRunning());
}

TEST_F(SurveyHandOver, GivesEachThreadsMessageItsOwnFileAndRun) {
  constexpr int kThreads = 4;
  SurveyState state;
  {
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
      threads.emplace_back([&state] {
        state.StartUp(u"en");
        Send(state);
      });
    }
  }
  std::set<std::optional<std::string>> runs, expected;
  for (const std::u16string& file : MessageFiles()) {
    expected.insert(HandOver("SendData_Dax", file, "en"));
    runs.insert(program.TakeRun());
  }
  EXPECT_THAT(expected, SizeIs(kThreads));
  EXPECT_EQ(runs, expected);
}

}  // namespace
}  // namespace vyr::test
