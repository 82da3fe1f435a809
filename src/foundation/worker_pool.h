#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace vyr {

// Work on a range of items, as a rule the rows of a picture.
class MyThreadTask {
 public:
  virtual ~MyThreadTask() = default;

  virtual uint32_t GetTotal() const = 0;

  // Even, so that a range of rows starts on a row that has chroma.
  virtual uint32_t GetChunkSize(uint32_t workers) const { return GetTotal() / workers & ~1u; }

  // Processes the items [first, end). Called for disjoint ranges at once, also for empty ones.
  virtual void Run(int32_t first, int32_t end) = 0;
};

// A task made of a function of (first, end).
template <typename Function>
class RangeTask final : public MyThreadTask {
 public:
  RangeTask(uint32_t total, Function function) : m_total(total), m_function(std::move(function)) {}

  uint32_t GetTotal() const override { return m_total; }
  void Run(int32_t first, int32_t end) override { m_function(first, end); }

 private:
  uint32_t m_total;
  Function m_function;
};

// The counts of a pool. It always has at least one worker, and at least one of them active.
class KroThreadBase {
 public:
  virtual ~KroThreadBase() = default;

  uint32_t GetThreadCount() const { return m_threadCount; }
  uint32_t GetActiveThreadCount() const { return m_activeCount; }

  // Refuses 0 and more than the pool has. Waits for a run in progress.
  bool SetActiveThreadCount(uint32_t count);

 protected:
  KroThreadBase(uint32_t threadCount, uint32_t activeCount);

  std::mutex m_mutex;  // Held for a whole run.

 private:
  const uint32_t m_threadCount;
  std::atomic<uint32_t> m_activeCount;
};

// A fixed set of threads that sleep between runs.
class KroQueueThread : public KroThreadBase {
 public:
  // Throws std::system_error when a thread cannot be started.
  KroQueueThread(uint32_t threadCount, uint32_t activeCount);
  ~KroQueueThread() override;

  // Hands active worker i the range [i x chunk, (i + 1) x chunk), the last one up to the total, and
  // waits for all. What a range throws is thrown here. Not to be called from the pool's own task.
  void Run(MyThreadTask& task);
  void Run(MyThreadTask&& task) { Run(task); }

 private:
  class Worker;
  std::vector<std::unique_ptr<Worker>> m_workers;
};

}  // namespace vyr
