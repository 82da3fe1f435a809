/*
 * Checks how the pool divides a total among its workers, limits their number, keeps concurrent
 * runs apart and passes on exceptions. Most tests compare the list of ranges that one run hands
 * out.
 */
#include "foundation/worker_pool.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace vyr {
namespace {

using Ranges = std::vector<std::pair<int, int>>;

// Workers finish in no fixed order, hence the lock and the sort. Reading the list afterwards
// without the lock relies on Run returning after the last range is done.
Ranges RangesOfARun(KroQueueThread& pool, uint32_t total) {
  std::mutex mutex;
  Ranges ranges;
  pool.Run(RangeTask(total, [&](int first, int end) {
    const std::lock_guard lock(mutex);
    ranges.emplace_back(first, end);
  }));
  std::ranges::sort(ranges);
  return ranges;
}

TEST(WorkerPool, SplitsIntoEvenChunksAndGivesTheLastWorkerTheRest) {
  KroQueueThread pool(3, 3);
  // 1000 / 3 is 333, rounded down to the even 332, and the last range takes the remaining 336. For
  // a total of 5 the chunk becomes 0, and the empty ranges are still handed out.
  EXPECT_EQ(RangesOfARun(pool, 1000), (Ranges{{0, 332}, {332, 664}, {664, 1000}}));
  EXPECT_EQ(RangesOfARun(pool, 5), (Ranges{{0, 0}, {0, 0}, {0, 5}}));
  EXPECT_EQ(RangesOfARun(pool, 0), (Ranges{{0, 0}, {0, 0}, {0, 0}}));
}

TEST(WorkerPool, KeepsTheActiveCountBetweenOneAndAll) {
  KroQueueThread pool(4, 10);
  EXPECT_FALSE(pool.SetActiveThreadCount(5));
  EXPECT_FALSE(pool.SetActiveThreadCount(0));
  EXPECT_EQ(pool.GetActiveThreadCount(), 4u);
  EXPECT_TRUE(pool.SetActiveThreadCount(2));
  EXPECT_EQ(RangesOfARun(pool, 8), (Ranges{{0, 4}, {4, 8}}));

  KroQueueThread smallest(0, 0);
  EXPECT_EQ(RangesOfARun(smallest, 8), (Ranges{{0, 8}}));
}

TEST(WorkerPool, SerialisesRunsFromSeveralThreads) {
  constexpr int kCallers = 4, kRuns = 200;
  KroQueueThread pool(4, 4);
  std::vector<int> visits(64);
  {
    // The inner scope joins the callers before the counts are read.
    std::vector<std::jthread> callers;
    for (int caller = 1; caller <= kCallers; ++caller) {
      callers.emplace_back([&, caller] {
        for (int run = 0; run < kRuns; ++run) {
          pool.SetActiveThreadCount(caller);
          // The counters are plain ints, so reaching exactly 4 * 200 = 800 depends on runs not
          // overlapping. Another caller may change the active count before this run starts, which
          // moves the chunks but not what they cover.
          pool.Run(RangeTask(visits.size(), [&](int first, int end) {
            for (int i = first; i < end; ++i) ++visits[i];
          }));
        }
      });
    }
  }
  EXPECT_THAT(visits, testing::Each(kCallers * kRuns));
}

TEST(WorkerPool, HandsAnExceptionToTheCallerAndStaysUsable) {
  KroQueueThread pool(2, 2);
  const auto failFirstRange = [](int first, int) {
    if (first == 0) throw std::bad_alloc();
  };
  EXPECT_THROW(pool.Run(RangeTask(8, failFirstRange)), std::bad_alloc);
  EXPECT_EQ(RangesOfARun(pool, 8), (Ranges{{0, 4}, {4, 8}}));
}

}  // namespace
}  // namespace vyr
