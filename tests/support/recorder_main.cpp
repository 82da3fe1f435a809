// The program behind RecordingProgram.
#include <chrono>
#include <thread>

#include "platform/file.h"
#include "platform/library.h"
#include "platform/path.h"
#include "tests/support/command_line.h"
#include "tests/support/recording_program.h"

int main(int argc, char** argv) {
  using namespace vyr;
  const std::u16string self = platform::ExecutablePath();
  // Written elsewhere first, so that the test never reads half a record.
  const auto draft = platform::CreateUniqueFile(platform::ParentFolder(self), u"run");
  const bool recorded =
      draft && platform::WriteWholeFile(*draft, test::OwnCommandLine(argc, argv)) &&
      platform::MoveFileTo(
          *draft, platform::JoinPath(self + test::kRunsSuffix, platform::FileName(*draft)));

  const auto giveUp = std::chrono::steady_clock::now() + test::kRecorderPatience;
  while (platform::PathExists(self + test::kHoldSuffix) &&
         std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(test::kRecorderPollStep);
  }
  return recorded ? 0 : 1;
}
