#pragma once

#include <optional>

#include "foundation/debug_print.h"
#include "optra/optra_types.h"
#include "platform/system.h"

namespace vyr {

// Adds its own lifetime to a timing record. A counter that cannot be read is only traced.
class ScopedTiming {
 public:
  explicit ScopedTiming(TimingRecord& record) : m_record(record) {
    if (!m_start)
      DebugPrint("Error : QueryPerformanceCounter(start) : %u \n", platform::LastError());
  }
  ScopedTiming(const ScopedTiming&) = delete;
  ScopedTiming& operator=(const ScopedTiming&) = delete;

  ~ScopedTiming() {
    const std::optional<int64_t> stop = platform::ReadPerformanceCounter();
    if (!stop) DebugPrint("Error : QueryPerformanceCounter(stop)  : %u \n", platform::LastError());
    if (!stop || !m_start) return;
    m_record.totalTicks += *stop - *m_start;
    ++m_record.count;
  }

 private:
  TimingRecord& m_record;
  const std::optional<int64_t> m_start = platform::ReadPerformanceCounter();
};

}  // namespace vyr
