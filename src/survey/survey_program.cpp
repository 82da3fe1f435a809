#include "survey/survey_program.h"

#include <chrono>
#include <thread>

#include "platform/file.h"
#include "platform/path.h"
#include "platform/process.h"
#include "platform/system.h"

namespace vyr {
namespace {

constexpr size_t kMaxFolderPathLength = 260;
constexpr int kFileNameTries = 10;
constexpr auto kWaitStep = std::chrono::milliseconds(10);

std::u16string_view SurveyLanguage(std::u16string_view languageCode) {
  return languageCode == u"zh_CN" ? u"zh" : languageCode;
}

std::optional<std::u16string> MakeBackupFolder() {
  const auto tempFolder = platform::TempFolder();
  if (!tempFolder) return std::nullopt;
  const std::u16string folder = platform::JoinPath(*tempFolder, u"Dax");
  if (folder.size() <= kMaxFolderPathLength) platform::CreateFolders(folder);
  return folder;
}

}  // namespace

std::optional<std::u16string> WriteSurveyXmlFile(std::string_view message) {
  const auto folder = platform::TempFolder();
  if (!folder || folder->size() > kMaxFolderPathLength) return std::nullopt;
  for (int attempt = 0; attempt < kFileNameTries; ++attempt) {
    const auto guid = platform::NewGuidText();
    if (!guid) continue;
    const std::u16string path = platform::JoinPath(*folder, u"QNtoSDX_" + *guid + u".xml");
    if (!platform::PathExists(path) && platform::WriteWholeFile(path, message)) return path;
  }
  return std::nullopt;
}

SurveyProgram::SurveyProgram(std::u16string path, std::u16string_view languageCode,
                             bool keepBackups)
    : m_path(std::move(path)),
      m_language(SurveyLanguage(languageCode)),
      m_backupFolder(keepBackups ? MakeBackupFolder() : std::nullopt) {}

void SurveyProgram::SendUsageSurvey(const SurveyMode& mode, std::string_view message) {
  const auto xmlPath = WriteSurveyXmlFile(message);
  if (!xmlPath || m_path.empty()) return;
  const std::lock_guard lock(m_launchMutex);
  WaitWhileRunning(mode.waitCount);
  LaunchSurveyProgram(mode.word, *xmlPath);
}

bool SurveyProgram::IsSurveyProgramRunning() const { return platform::IsProgramRunning(m_path); }

// The launch follows the last step whatever a look at the processes would show, so it takes none.
void SurveyProgram::WaitWhileRunning(int waitCount) const {
  do {
    std::this_thread::sleep_for(kWaitStep);
  } while (waitCount-- > 0 && IsSurveyProgramRunning());
}

void SurveyProgram::LaunchSurveyProgram(std::u16string_view modeWord,
                                        const std::u16string& xmlPath) const {
  if (!platform::PathExists(m_path)) return;
  if (m_backupFolder) {
    platform::CopyFileTo(xmlPath, platform::JoinPath(*m_backupFolder, platform::FileName(xmlPath)));
  }
  platform::StartProgram(
      m_path, u" " + std::u16string(modeWord) + u"  \"" + xmlPath + u"\" -l " + m_language);
}

}  // namespace vyr
