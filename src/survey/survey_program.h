#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace vyr {

// What the survey program is asked to do with a message.
struct SurveyMode {
  std::u16string_view word;
  // How many more times than once to wait 10 ms for a program that is still running.
  int waitCount;
};
inline constexpr SurveyMode kSendUsageData = {u"SendData_Dax", 0};
inline constexpr SurveyMode kChangeAgreementStatus = {u"ChangeAgreementStatus", 10};

// Writes the message into a new file "QNtoSDX_<GUID>.xml" in the temporary folder and answers its
// path. A failure leaves no file.
std::optional<std::u16string> WriteSurveyXmlFile(std::string_view message);

// The maker's separate program, which takes over each message as a file.
class SurveyProgram {
 public:
  // `path` is empty when no program is registered. With `keepBackups` the backup folder is made.
  SurveyProgram(std::u16string path, std::u16string_view languageCode, bool keepBackups);

  // From any thread: writes the message's file, waits briefly while the program is still running
  // and starts it. The file is never deleted here, even when no program could be started.
  void SendUsageSurvey(const SurveyMode& mode, std::string_view message);

  bool IsSurveyProgramRunning() const;

 private:
  void WaitWhileRunning(int waitCount) const;
  void LaunchSurveyProgram(std::u16string_view modeWord, const std::u16string& xmlPath) const;

  const std::u16string m_path;
  const std::u16string m_language;
  const std::optional<std::u16string> m_backupFolder;
  std::mutex m_launchMutex;
};

}  // namespace vyr
