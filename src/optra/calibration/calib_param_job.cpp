/*
 * Runs one calibration on its own copy of the picture and passes the outcome to a waiting caller.
 * The thread calculates without the lock, then stores the outcome under it and signals. A cancel
 * wakes the waiter and hides the outcome, but the calculation runs on.
 */
#include "optra/calibration/calib_param_job.h"

#include <algorithm>
#include <new>

#include "foundation/debug_print.h"
#include "optra/geometry/parallax_values.h"

namespace vyr {
namespace {

// On ordinary pages the copy would take longer than the calibration.
platform::LargeBlock CopyOfPixels(const CalibRequest& request) {
  // Counts full strides, the last row's padding included: 1000 rows of 3000 bytes make 3000000.
  const size_t size = request.picture.height * request.Stride();
  platform::LargeBlock copy = platform::AllocateLargeBlock(size);
  if (!copy) throw std::bad_alloc();
  std::copy_n(request.picture.pixels, size, copy.get());
  return copy;
}

}  // namespace

CalibParamJob::CalibParamJob(std::shared_ptr<AlignraLib> library, const CalibRequest& request)
    : m_library(std::move(library)), m_pixels(CopyOfPixels(request)), m_request(request) {
  // The copied request still points at the caller's pixels, which may be gone before a cancelled
  // run ends.
  m_request.picture.pixels = m_pixels.get();
}

void CalibParamJob::myCreateCalibParamThread() noexcept {
  const Outcome outcome = Calibrate();
  const std::lock_guard lock(m_mutex);
  m_outcome = outcome;
  m_changed.notify_all();
  DebugPrint(m_cancelled ? "KroOptraCore::myCreateCalibParamThread Exit (Canceled) \n"
                         : "KroOptraCore::myCreateCalibParamThread Exit \n");
}

// An exception that left the thread's function would end the process, so it becomes an outcome
// here.
CalibParamJob::Outcome CalibParamJob::Calibrate() const noexcept try {
  Outcome outcome;
  if (const auto result = m_library->RunAlignraCalib(m_request, outcome.status)) {
    if (ValidateOptraParam(*result)) {
      outcome.values = GetParallaxValues(*result);
    } else {
      // The values stay 0, while the scores of the run are kept.
      outcome.status.code = kCalibResultOutOfRange;
    }
  }
  return outcome;
} catch (...) {
  return {};  // Its code is kCalibNoResult.
}

void CalibParamJob::Cancel() {
  const std::lock_guard lock(m_mutex);
  m_cancelled = true;
  m_changed.notify_all();
}

void CalibParamJob::Wait() {
  std::unique_lock lock(m_mutex);
  // The condition also covers a run that ended before the wait began.
  m_changed.wait(lock, [this] { return m_cancelled || m_outcome; });
}

std::optional<CalibParamJob::Outcome> CalibParamJob::GetOutcome() {
  const std::lock_guard lock(m_mutex);
  return m_cancelled ? std::nullopt : m_outcome;
}

}  // namespace vyr
