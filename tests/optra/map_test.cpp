/*
 * Tests the coordinate maps, which tell for each output pixel where in the source to read, and the
 * row bands that fill them in parallel. Most map tests fill a map through setupCoordMap with Echo,
 * which answers the pixel's own position, so expected values can be worked out by hand; the
 * creator's test uses real optics. A KroQueueThread pool supplies the workers, and Lookup reads
 * the result.
 */
#include <gmock/gmock.h>

#include <thread>

#include "optra/maps/map_creator.h"
#include "optra/row_bands.h"
#include "tests/optra/engine_support.h"

namespace vyr::test {
namespace {

// The point tells which pixel was asked for; column 3 has no source.
EOptraResult Echo(const OPTRA_T&, SourcePoint& point, int column, int row) {
  point = {1.0 * column, 1.0 * row, 1};
  return column == 3 ? EOptraResult::kNoSource : EOptraResult::kHasSource;
}

OPTRA_T RecordFor(PictureSize output) {
  OPTRA_T record = IdealRecord(LensType::kDualWide, {128, 64});
  record.output_width = output.width;
  record.output_height = output.height;
  return record;
}

// Turns a failed lookup into an empty optional, so a test can compare points and refusals alike.
std::optional<SourcePoint> At(const KroCoordinateMap& map, int column, int row) {
  SourcePoint point;
  return map.Lookup(column, row, point) ? std::optional(point) : std::nullopt;
}

void ExpectNothingOutside(const KroCoordinateMap& map) {
  for (const auto& [column, row] :
       {std::pair{-1, 0}, {0, -1}, {map.GetWidth(), 0}, {0, map.GetHeight()}}) {
    // Arbitrary values that must survive: a lookup outside the map leaves the point alone.
    SourcePoint point = {7, 8, 9};
    EXPECT_FALSE(map.Lookup(column, row, point));
    EXPECT_EQ(point, (SourcePoint{7, 8, 9}));
  }
}

TEST(FullMap, TakesNoMemoryUntilItIsFilledAndThenHoldsEveryPixel) {
  KroQueueThread pool(3, 3);
  KroCoordinateFullMap map({21, 70});
  EXPECT_TRUE(map.GetData().empty());
  EXPECT_FALSE(At(map, 20, 69));

  ASSERT_TRUE(setupCoordMap(map, RecordFor(map.GetSize()), pool, Echo));
  // At least three values a pixel; the comparison leaves room for padding.
  EXPECT_GE(map.GetData().size(), 21u * 70 * 3);
  for (int row = 0; row < 70; ++row) EXPECT_EQ(At(map, 20, row), (SourcePoint{20, 1.0 * row, 1}));
  SourcePoint point = {7, 8, 9};
  EXPECT_FALSE(map.Lookup(3, 5, point));
  // A pixel inside the map but without a source does overwrite the point, unlike one outside.
  EXPECT_EQ(point, (SourcePoint{-1, -1, 0}));
  ExpectNothingOutside(map);
}

TEST(MiniMap, InterpolatesWithinEachHalf) {
  EXPECT_EQ(CreateCoordinateMap({4096, 2048}, 16)->GetGridColumns(), 129);
  EXPECT_EQ(CreateCoordinateMap({4096, 2048}, 10)->GetGridRows(), 206);

  KroQueueThread pool(3, 3);
  // The left half ends at column 15, so column 12 lies 4/8 of the way from node 8 to node 15: 8 +
  // 7 * 0.5 = 11.5. Row 17 lies 1/8 of the way from 16 to 17, hence 16.125.
  KroCoordinateMiniMap map({33, 18}, 8);
  ASSERT_TRUE(setupCoordMap(map, RecordFor(map.GetSize()), pool, Echo));
  EXPECT_EQ(At(map, 8, 16), (SourcePoint{8, 16, 1}));
  EXPECT_EQ(At(map, 18, 5), (SourcePoint{18, 5, 1}));
  // The last nodes sit on the last pixels, but count as a whole step away.
  EXPECT_EQ(At(map, 12, 17), (SourcePoint{11.5, 16.125, 1}));
  EXPECT_EQ(At(map, 32, 0), (SourcePoint{32, 0, 1}));
  ExpectNothingOutside(map);
}

TEST(MapCreator, TurnsFullAndMiniMapsAlikeUntilItIsSetUpAgain) {
  KroQueueThread pool(2, 2);
  KroCoordinateFullMap full({72, 36});
  KroCoordinateMiniMap mini({72, 36}, 4);
  KroOptraMapCreator creator(EOutputMode::kDualEquirect, ELayout::kSideBySide, LensType::kDualWide);
  creator.SetParams(RecordFor(full.GetSize()));
  ASSERT_TRUE(creator.BuildFullMap(pool, full));
  const SourcePoint unturned = At(full, 50, 12).value();

  // Ten degrees are two columns.
  ASSERT_TRUE(creator.BuildFullMapWithAngles({10'000, 0, 0}, {}, pool, full));
  EXPECT_NEAR(At(full, 52, 12).value().x, unturned.x, 1e-4);
  // Setting the parameters again undoes the turn, so the mini map starts out unturned and differs
  // from the turned full map.
  creator.SetParams(RecordFor(full.GetSize()));
  ASSERT_TRUE(creator.BuildMiniMap(pool, mini));
  EXPECT_NE(At(mini, 52, 12), At(full, 52, 12));
  ASSERT_TRUE(creator.BuildMiniMapWithAngles({10'000, 0, 0}, {}, pool, mini));
  // Exact equality works because this pixel is a node: row 12 is three steps of 4, and column 52
  // is four steps into the right half, which starts at 36.
  EXPECT_EQ(At(mini, 52, 12), At(full, 52, 12));

  KroOptraMapCreator misfit(EOutputMode::kDualEquirect, ELayout::kSingle, LensType::kDualWide);
  misfit.SetParams(RecordFor(full.GetSize()));
  EXPECT_FALSE(misfit.BuildFullMap(pool, full));
}

TEST(RowBands, CoverEveryRowOnce) {
  KroQueueThread pool(8, 8);
  // Includes no rows at all, fewer rows than workers, and counts that do not divide evenly.
  for (const auto& [workers, rows] : {std::pair{8, 0}, {8, 5}, {4, 10}, {3, 1000}, {8, 129}}) {
    ASSERT_TRUE(pool.SetActiveThreadCount(workers));
    std::vector<int> visits(rows);
    RunInBands(pool, rows, [&](int first, int end) {
      // Unlocked increments are fine while no two bands share a row, and at() throws if a band
      // runs past the end.
      for (int row = first; row < end; ++row) ++visits.at(row);
    });
    EXPECT_THAT(visits, testing::Each(1)) << workers << " workers, " << rows << " rows";
  }
}

TEST(RowBands, OneActiveWorkerMeansOneCallOnTheCallersThread) {
  KroQueueThread pool(4, 1);
  std::vector<std::tuple<std::thread::id, int, int>> calls;
  RunInBands(pool, 100, [&](int first, int end) {
    // Needs no lock, because the single call runs on the calling thread.
    calls.emplace_back(std::this_thread::get_id(), first, end);
  });
  EXPECT_THAT(calls, testing::ElementsAre(std::tuple(std::this_thread::get_id(), 0, 100)));
}

// Would hang if the rest of a band had to wait for its own worker.
TEST(RowBands, AWorkerThatIsHeldUpGetsHelp) {
  KroQueueThread pool(2, 2);
  constexpr int kRows = 400;
  std::atomic<int> rowsDone = 0;
  RunInBands(pool, kRows, [&](int first, int end) {
    // A band may not take half of the rows, or there would be too little left over for the other
    // worker to help with. The band from row 0 then waits until all other rows are done: if it
    // ends at 50, until rowsDone is 350.
    EXPECT_LT(end - first, kRows / 2);
    while (first == 0 && rowsDone + end < kRows) std::this_thread::yield();
    rowsDone += end - first;
  });
  EXPECT_EQ(rowsDone, kRows);
}

}  // namespace
}  // namespace vyr::test
