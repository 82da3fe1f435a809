#include "tests/support/recording_program.h"

#include <stdexcept>
#include <thread>

#include "platform/file.h"
#include "platform/path.h"
#include "platform/process.h"
#include "tests/support/paths.h"

namespace vyr::test {
namespace {

bool Eventually(const auto& condition) {
  const auto giveUp = std::chrono::steady_clock::now() + kRecorderPatience;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::sleep_for(kRecorderPollStep);
  }
  return true;
}

}  // namespace

RecordingProgram::RecordingProgram(std::u16string path) : m_path(std::move(path)) {
  if (!platform::CreateFolders(m_path + kRunsSuffix) ||
      !platform::CopyFileTo(DoublePath("recorder.exe"), m_path)) {
    throw std::runtime_error("Cannot put the recording program in place");
  }
}

RecordingProgram::~RecordingProgram() { Release(); }

std::optional<std::string> RecordingProgram::TakeRun() {
  const std::u16string folder = m_path + kRunsSuffix;
  std::optional<std::vector<uint8_t>> bytes;
  // For a moment after its move the system may still keep a record from being read or deleted.
  const bool taken = Eventually([&] {
    const auto names = platform::ListFolder(folder);
    if (names.empty()) return false;
    const std::u16string record = platform::JoinPath(folder, names.front());
    bytes = platform::ReadWholeFile(record);
    return bytes && platform::RemoveFile(record);
  });
  if (!taken) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

bool RecordingProgram::WasStarted() const {
  return platform::IsProgramRunning(m_path) || !platform::ListFolder(m_path + kRunsSuffix).empty();
}

void RecordingProgram::Hold() { platform::WriteWholeFile(m_path + kHoldSuffix, ""); }

void RecordingProgram::Release() {
  platform::RemoveFile(m_path + kHoldSuffix);
  Eventually([this] { return !platform::IsProgramRunning(m_path); });
}

}  // namespace vyr::test
