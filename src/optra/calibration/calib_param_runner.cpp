#include "optra/calibration/calib_param_runner.h"

#include <new>
#include <thread>
#include <utility>

#include "optra/calibration/calib_param_job.h"

namespace vyr {
namespace {

bool HasValidPicture(const CalibRequest& request) {
  const CalibImage& picture = request.picture;
  return picture.pixels && picture.width > 0 && picture.height > 0 &&
         request.Stride() >= request.PackedStride() && std::in_range<int32_t>(request.Stride());
}

// None when there is no memory for the picture's copy.
std::shared_ptr<CalibParamJob> MakeJob(std::shared_ptr<AlignraLib> library,
                                       const CalibRequest& request) try {
  return std::make_shared<CalibParamJob>(std::move(library), request);
} catch (const std::bad_alloc&) {
  return nullptr;
}

// The thread is not joinable when it could not be started.
std::thread StartThread(const std::shared_ptr<CalibParamJob>& job) noexcept try {
  return std::thread(&CalibParamJob::myCreateCalibParamThread, job);
} catch (const std::exception&) {
  return {};
}

}  // namespace

bool CalibParamRunner::CreateCalibParam(std::shared_ptr<AlignraLib> library,
                                        const CalibRequest& request, ParallaxCalibParam& values,
                                        CalibParamStatus& status) {
  if (!library || !HasValidPicture(request)) return false;
  const auto job = MakeJob(std::move(library), request);
  if (!job || !Register(job)) return false;
  std::thread thread = StartThread(job);
  if (thread.joinable()) job->Wait();
  // Before the outcome is read, so that every cancel that was accepted shows in it.
  Unregister();
  if (!thread.joinable()) return false;

  const auto outcome = job->GetOutcome();
  if (!outcome) {
    thread.detach();  // The library cannot be interrupted.
    status.code = kCalibCancelled;
    return false;
  }
  thread.join();
  values = outcome->values;
  status = outcome->status;
  return true;
}

int CalibParamRunner::CancelCreateCalibParam() {
  const std::lock_guard lock(m_mutex);
  if (!m_job) return kCalibNothingToCancel;
  m_job->Cancel();
  return kCalibCancelAccepted;
}

bool CalibParamRunner::Register(const std::shared_ptr<CalibParamJob>& job) {
  const std::lock_guard lock(m_mutex);
  if (m_job) return false;
  m_job = job;
  return true;
}

void CalibParamRunner::Unregister() {
  const std::lock_guard lock(m_mutex);
  m_job.reset();
}

}  // namespace vyr
