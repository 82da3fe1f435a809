#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

#include "optra/calibration/alignra_lib.h"
#include "platform/large_block.h"

namespace vyr {

// One calibration with everything that it needs, the picture included. The calibration thread and
// the caller that waits for it own the job together; the last to let go frees it.
class CalibParamJob {
 public:
  struct Outcome {
    ParallaxCalibParam values;
    CalibParamStatus status;
  };

  // Copies the request's picture, which must be valid.
  CalibParamJob(std::shared_ptr<AlignraLib> library, const CalibRequest& request);

  // The calibration thread's body.
  void myCreateCalibParamThread() noexcept;

  void Cancel();

  // Returns once the job has ended or has been cancelled.
  void Wait();

  // None for a cancelled job.
  std::optional<Outcome> GetOutcome();

 private:
  Outcome Calibrate() const noexcept;

  const std::shared_ptr<AlignraLib> m_library;
  const platform::LargeBlock m_pixels;
  CalibRequest m_request;

  std::mutex m_mutex;
  std::condition_variable m_changed;
  bool m_cancelled = false;
  std::optional<Outcome> m_outcome;
};

}  // namespace vyr
