#pragma once

#include <chrono>

namespace vyr {

// Paces the queries of a library that says it is busy: a few at once, then yielding the processor,
// then short naps that grow, so that a picture a few microseconds away costs no nap and a long wait
// costs no core. Gives up once the library has been busy for longer than the deadline in all.
class BusyWait {
 public:
  using Clock = std::chrono::steady_clock;

  explicit BusyWait(Clock::duration deadline) : m_deadline(deadline) {}

  // Waits before the next query. False once the deadline has passed since the first wait.
  bool Wait();

  // The library has made progress: the next wait starts quick again, within the same deadline.
  void Reset() { m_answers = 0; }

 private:
  Clock::duration m_deadline;
  Clock::time_point m_firstWait;  // when m_started
  bool m_started = false;
  Clock::time_point m_stretchStart;  // of the current run of busy answers
  int m_answers = 0;
};

}  // namespace vyr
