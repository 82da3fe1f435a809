#pragma once

#include <memory>
#include <mutex>

#include "optra/calibration/alignra_lib.h"
#include "optra/calibration/calib_param.h"

namespace vyr {

// Answers of CancelCreateCalibParam.
inline constexpr int kCalibCancelAccepted = 0;
inline constexpr int kCalibNothingToCancel = 2;

class CalibParamJob;

// Runs one engine's calibrations, one at a time, each on a thread of its own so that the wait for
// it can be given up. That thread shares nothing with the runner and may outlive it.
class CalibParamRunner {
 public:
  // True when the run came to its end, whatever `status` then says; the values are zero unless it
  // succeeded. False with the code kCalibCancelled after a cancel. False with nothing written when
  // no run could start: no library, no valid picture, no memory, no thread, or a run under way.
  bool CreateCalibParam(std::shared_ptr<AlignraLib> library, const CalibRequest& request,
                        ParallaxCalibParam& values, CalibParamStatus& status);

  // From any thread. When it is accepted, the run under way, and only that one, ends as cancelled.
  int CancelCreateCalibParam();

 private:
  bool Register(const std::shared_ptr<CalibParamJob>& job);
  void Unregister();

  std::mutex m_mutex;  // Taken before a job's.
  std::shared_ptr<CalibParamJob> m_job;
};

}  // namespace vyr
