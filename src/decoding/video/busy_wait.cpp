#include "decoding/video/busy_wait.h"

#include <algorithm>
#include <thread>

namespace vyr {
namespace {

using namespace std::chrono_literals;

constexpr int kQuickQueries = 16;
constexpr auto kLongestYielding = 200us;
constexpr auto kFirstNap = 50us;
constexpr auto kLongestNap = 1ms;

}  // namespace

bool BusyWait::Wait() {
  const Clock::time_point now = Clock::now();
  if (!m_started) {
    m_started = true;
    m_firstWait = now;
  }
  if (now - m_firstWait > m_deadline) return false;
  if (m_answers++ == 0) m_stretchStart = now;
  if (m_answers <= kQuickQueries) return true;

  const Clock::duration waited = now - m_stretchStart;
  if (waited < kLongestYielding) {
    std::this_thread::yield();
  } else {
    // The nap grows with the wait, so that it stays a small part of it.
    std::this_thread::sleep_for(std::clamp<Clock::duration>(waited / 8, kFirstNap, kLongestNap));
  }
  return true;
}

}  // namespace vyr
