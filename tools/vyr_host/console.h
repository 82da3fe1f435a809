#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace vyr::host_tool {

// The file that swallows what is written to it.
extern const char kNullDevice[];

// Where the module's message boxes are lines on standard error, holds them back from HoldMessages
// until ReleaseMessages answers them, so that a failure can be told in one line.
void HoldMessages();
std::string ReleaseMessages();

// Takes standard output for the result alone. From then on, what the module prints there goes to
// standard error when `verbose`, and otherwise nowhere.
class ResultStream {
 public:
  explicit ResultStream(bool verbose);
  ResultStream(const ResultStream&) = delete;
  ResultStream& operator=(const ResultStream&) = delete;
  ~ResultStream();

  // Throws when the text cannot be written.
  void Print(std::string_view text);

 private:
  int m_descriptor;
};

// Shows how far long work has come, when standard error is a terminal. While it lives, an interrupt
// makes the next Advance throw, so that the work is cleared away in order.
class Progress {
 public:
  Progress(const char* unit, int64_t total);
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;
  ~Progress();

  void Advance(int64_t amount);

 private:
  using Clock = std::chrono::steady_clock;

  const char* m_unit;
  int64_t m_total;
  int64_t m_done = 0;
  std::string m_shown;
  Clock::time_point m_shownAt = Clock::now();
};

}  // namespace vyr::host_tool
