#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "container/boxes/sample_tables.h"

// Cursors that only move forward, so that building an index takes one pass over each table.
namespace vyr {

// Hands out, sample by sample, the run of a run-length table that covers it.
template <typename Run>
class RunCursor {
 public:
  explicit RunCursor(std::span<const Run> runs) : m_runs(runs) {}

  // Null past the last run.
  const Run* NextSample() {
    while (!m_runs.empty() && m_used == m_runs.front().count) {
      m_runs = m_runs.subspan(1);
      m_used = 0;
    }
    if (m_runs.empty()) return nullptr;
    ++m_used;
    return &m_runs.front();
  }

 private:
  std::span<const Run> m_runs;
  uint32_t m_used = 0;
};

struct TimedSample {
  uint64_t number = 0;
  int64_t start = 0;
  uint32_t delta = 0;
};

// Finds the samples at ascending, non-negative times in 'stts'.
class TimeCursor {
 public:
  explicit TimeCursor(std::span<const TimeToSample> runs) : m_runs(runs) {}

  // Nothing when the table ends before `time`, or a run without duration comes first.
  std::optional<TimedSample> Locate(int64_t time) {
    for (; !m_runs.empty() && !Stalled(); m_runs = m_runs.subspan(1)) {
      const auto [count, delta] = m_runs.front();
      const int64_t inRun = (time - m_timeBefore) / delta;
      if (inRun < count) {
        return TimedSample{m_samplesBefore + static_cast<uint64_t>(inRun),
                           m_timeBefore + inRun * delta, delta};
      }
      m_samplesBefore += count;
      m_timeBefore += int64_t{count} * delta;
    }
    return std::nullopt;
  }

  // The cursor stands at a run without duration, which it can never pass.
  bool Stalled() const { return !m_runs.empty() && m_runs.front().delta == 0; }

 private:
  std::span<const TimeToSample> m_runs;
  uint64_t m_samplesBefore = 0;
  int64_t m_timeBefore = 0;
};

// The distance from `sample` back to the sync sample that 'stss' numbers `storedNumber`; 0 when
// that one lies ahead.
inline int32_t SyncOffset(uint32_t storedNumber, uint64_t sample) {
  const uint32_t syncSample = storedNumber - 1;
  return sample >= syncSample ? static_cast<int32_t>(syncSample - sample) : 0;
}

}  // namespace vyr
