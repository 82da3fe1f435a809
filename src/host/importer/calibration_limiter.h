#pragma once

#include <condition_variable>
#include <mutex>

namespace vyr {

// Lets two calibrations run at a time, since each holds several full-size pictures and keeps
// several cores busy. Hold it with a std::lock_guard.
class AutoCalibrationLimiter {
 public:
  void lock() {
    std::unique_lock guard(m_mutex);
    m_slotFreed.wait(guard, [this] { return m_running < kMostRunning; });
    ++m_running;
  }

  void unlock() {
    const std::lock_guard guard(m_mutex);
    --m_running;
    m_slotFreed.notify_one();
  }

 private:
  static constexpr int kMostRunning = 2;

  std::mutex m_mutex;
  std::condition_variable m_slotFreed;
  int m_running = 0;
};

}  // namespace vyr
