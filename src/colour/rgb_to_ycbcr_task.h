#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/worker_pool.h"

namespace vyr {

// Each RGB-to-YCbCr converter has this many workers, whatever the processor.
inline constexpr uint32_t kRGBtoYCbCrWorkers = 8;

// Runs a band function over the rows of the frame that `Job` describes.
template <class Job>
class MyRGBToYCbCrThreadTask final : public MyThreadTask {
 public:
  using Band = void (*)(const Job& job, size_t firstRow, size_t endRow);

  MyRGBToYCbCrThreadTask(Band band, const Job& job, uint32_t height)
      : m_band(band), m_job(job), m_height(height) {}

  uint32_t GetTotal() const override { return m_height; }
  void Run(int32_t first, int32_t end) override { m_band(m_job, first, end); }

 private:
  const Band m_band;
  const Job m_job;
  const uint32_t m_height;
};

}  // namespace vyr
