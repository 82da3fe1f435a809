/*
 * Cancels calibrations while the library is still working on them. A cancelled run returns to its
 * caller at once, but its job stays in the library until the script lets it go, so the fixture
 * tracks when the last job has let go of the library and waits for that before it ends.
 */
#include <gmock/gmock.h>

#include <future>
#include <latch>
#include <thread>

#include "tests/optra/calibration/scripted_library.h"

namespace vyr::test {
namespace {

class CalibrationCancel : public ScriptedLibrary {
 protected:
  // Every job holds the library, so the last hold on it goes when the last job has been freed.
  CalibrationCancel() : m_started(library) {
    const auto released = std::make_shared<std::promise<void>>();
    m_released = released->get_future();
    // Replaces the fixture's pointer by one whose deleter deletes nothing and only signals.
    // m_started keeps the real library alive meanwhile.
    library.reset(m_started.get(), [released](AlignraLib*) { released->set_value(); });
  }

  // Gives up the fixture's own hold, then waits for the jobs. Without the wait an abandoned job
  // could still use the latches and the folder while they are destroyed.
  void TearDown() override {
    library.reset();
    ASSERT_EQ(m_released.wait_for(std::chrono::minutes(1)), std::future_status::ready);
    EXPECT_THAT(WorkFiles(), testing::SizeIs(kAlignraSettingsCount));
  }

  std::future<Result> Start(CalibParamRunner& runner) const {
    return std::async(std::launch::async, [this, &runner] { return Calibrate(runner, request); });
  }

  std::latch entered{1};
  std::latch mayGoOn{1};

 private:
  std::shared_ptr<AlignraLib> m_started;
  std::future<void> m_released;
};

TEST_F(CalibrationCancel, EndsOnlyItsOwnRunWhoseThreadThenNeedsNothingOfTheCaller) {
  // Compares with a copy, because the test frees `pixels` while the first job is still waiting.
  script = [this, offered = pixels](const CalibCall& call) {
    if (!call.lastCandidate) {
      entered.count_down();
      mayGoOn.wait();
    }
    EXPECT_EQ(std::vector(call.image.pixels, call.image.pixels + offered.size()), offered);
    call.Answer("left_eye_psi = 9;");
    return kCalibSuccess;
  };
  auto runner = std::make_unique<CalibParamRunner>();
  EXPECT_EQ(runner->CancelCreateCalibParam(), kCalibNothingToCancel);

  auto run = Start(*runner);
  entered.wait();
  EXPECT_FALSE(Calibrate(*runner, request).ended) << "One run at a time.";
  EXPECT_EQ(runner->CancelCreateCalibParam(), kCalibCancelAccepted);
  const Result cancelled = run.get();
  EXPECT_FALSE(cancelled.ended);
  EXPECT_EQ(cancelled.status.code, kCalibCancelled);
  EXPECT_EQ(runner->CancelCreateCalibParam(), kCalibNothingToCancel);

  // Makes the script skip the latch, so this run finishes while the cancelled job is still inside
  // the library.
  request.lastCandidate = true;
  EXPECT_EQ(Calibrate(*runner, request).values.left_eye_psi, 9);

  // Runner and picture go before the job continues, which must therefore live on its own copies.
  runner.reset();
  pixels = std::vector<uint8_t>();
  mayGoOn.count_down();
}

TEST_F(CalibrationCancel, ThatRacesWithTheEndOfARunIsAcceptedExactlyWhenItTakesEffect) {
  script = [](const CalibCall&) { return kCalibTooFewMatches; };
  CalibParamRunner runner;
  for (int round = 0; round < 100; ++round) {
    auto run = Start(runner);
    // The delay grows from 0 to 1980 microseconds, so that cancels land before, during and after
    // the run.
    std::this_thread::sleep_for(round * std::chrono::microseconds(20));
    const bool accepted = runner.CancelCreateCalibParam() == kCalibCancelAccepted;
    EXPECT_EQ(run.get().status.code, accepted ? kCalibCancelled : kCalibTooFewMatches);
  }
}

}  // namespace
}  // namespace vyr::test
