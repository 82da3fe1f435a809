#include "foundation/worker_pool.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <optional>
#include <thread>
#include <utility>

namespace vyr {
namespace {

// Counts the ranges of one run down and keeps an exception from among them.
class CompletionLatch {
 public:
  explicit CompletionLatch(uint32_t ranges) : m_pending(ranges) {}

  void CountDown(std::exception_ptr failure) {
    const std::lock_guard lock(m_mutex);
    if (failure) m_failure = std::move(failure);
    // Signalled under the lock: the latch is gone as soon as Wait returns.
    if (--m_pending == 0) m_reachedZero.notify_one();
  }

  void Wait() {
    std::unique_lock lock(m_mutex);
    m_reachedZero.wait(lock, [this] { return m_pending == 0; });
    if (m_failure) std::rethrow_exception(m_failure);
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_reachedZero;
  uint32_t m_pending;
  std::exception_ptr m_failure;
};

struct WorkItem {
  void Perform() const {
    std::exception_ptr failure;
    try {
      task->Run(first, end);
    } catch (...) {
      failure = std::current_exception();
    }
    latch->CountDown(std::move(failure));
  }

  MyThreadTask* task;
  int32_t first;
  int32_t end;
  CompletionLatch* latch;
};

}  // namespace

// A thread with a queue of one item. Runs never overlap, so the queue is free when work comes.
class KroQueueThread::Worker {
 public:
  ~Worker() {
    Signal([this] { m_stop = true; });
    m_thread.join();
  }

  void Give(const WorkItem& item) {
    Signal([&] { m_queued = item; });
  }

 private:
  void Signal(auto change) {
    {
      const std::lock_guard lock(m_mutex);
      change();
    }
    m_changed.notify_one();
  }

  // None when the worker must stop.
  std::optional<WorkItem> Take() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_stop || m_queued; });
    return m_stop ? std::nullopt : std::exchange(m_queued, std::nullopt);
  }

  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::optional<WorkItem> m_queued;
  bool m_stop = false;
  std::thread m_thread{[this] {
    while (const auto item = Take()) item->Perform();
  }};
};

KroThreadBase::KroThreadBase(uint32_t threadCount, uint32_t activeCount)
    : m_threadCount(std::max(threadCount, 1u)),
      m_activeCount(std::clamp(activeCount, 1u, m_threadCount)) {}

bool KroThreadBase::SetActiveThreadCount(uint32_t count) {
  if (count == 0 || count > m_threadCount) return false;
  const std::lock_guard lock(m_mutex);
  m_activeCount = count;
  return true;
}

KroQueueThread::KroQueueThread(uint32_t threadCount, uint32_t activeCount)
    : KroThreadBase(threadCount, activeCount), m_workers(GetThreadCount()) {
  for (auto& worker : m_workers) worker = std::make_unique<Worker>();
}

KroQueueThread::~KroQueueThread() = default;

void KroQueueThread::Run(MyThreadTask& task) {
  const std::lock_guard lock(m_mutex);
  const uint32_t active = GetActiveThreadCount();
  const uint64_t total = task.GetTotal();
  const uint64_t chunk = task.GetChunkSize(active);
  const auto startOf = [&](uint32_t worker) {
    return static_cast<int32_t>(worker == active ? total : std::min(worker * chunk, total));
  };

  CompletionLatch latch(active);
  for (uint32_t i = 0; i < active; ++i) {
    m_workers[i]->Give(
        {.task = &task, .first = startOf(i), .end = startOf(i + 1), .latch = &latch});
  }
  latch.Wait();
}

}  // namespace vyr
