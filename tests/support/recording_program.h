#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "tests/support/command_line.h"

namespace vyr::test {

// Beside the program, under its own name: the folder of its records, and the file that holds it.
inline constexpr char16_t kRunsSuffix[] = u".runs";
inline constexpr char16_t kHoldSuffix[] = u".hold";

inline constexpr auto kRecorderPatience = std::chrono::seconds(30);
inline constexpr auto kRecorderPollStep = std::chrono::milliseconds(5);

// A program, put at `path`, that records its command line and ends.
class RecordingProgram {
 public:
  // Makes the folders on the way; throws when that fails.
  explicit RecordingProgram(std::u16string path);
  RecordingProgram(const RecordingProgram&) = delete;
  RecordingProgram& operator=(const RecordingProgram&) = delete;
  ~RecordingProgram();

  const std::u16string& Path() const { return m_path; }

  // Waits for a run that has not been taken yet and answers its command line, to be compared with
  // AsReceived; none when the patience runs out.
  std::optional<std::string> TakeRun();

  // Whether a run is under way or its record has not been taken. Does not wait.
  bool WasStarted() const;

  // From Hold on, the program keeps running after it has recorded. Release waits until it has
  // ended.
  void Hold();
  void Release();

 private:
  std::u16string m_path;
};

}  // namespace vyr::test
