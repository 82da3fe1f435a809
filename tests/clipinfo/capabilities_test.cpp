/*
 * Checks the product tables and the lookups that turn a camera, lens, picture size and kind of
 * recording into the sensor area used. Names must lead back to their ids, and the ordinary lookup
 * is tried with upright pictures and with kinds that fall back to another row. The table that
 * depends on the frame rate is tried around the limits of its classes.
 */
#include "clipinfo/capabilities.h"

#include <gmock/gmock.h>

#include "clipinfo/name_digests.h"
#include "tests/clipinfo/clip_draft.h"

namespace vyr::test {
namespace {

using clip_maker::kCameraOne;
using clip_maker::kCameraStudio;
using testing::FieldsAre;
using testing::Optional;
using enum CaptureFormatClass;
using enum LensType;

TEST(ProductTables, EveryNameLeadsToItsOwnProduct) {
  for (const auto& [model, name] : CameraModelNames) EXPECT_EQ(LookupModelIdByName(name), model);
  for (const auto& [lens, name] : LensNames) EXPECT_EQ(LookupLensTypeByName(name), lens);
  // Names must match exactly: a trailing space or another case is enough to miss. An id of 0 means
  // that no product was found.
  for (const char* name : {"", "Vyr One ", "vyr one", "Vyr Solo"}) {
    EXPECT_EQ(LookupModelIdByName(name), 0);
  }
}

TEST(ProductTables, TheReferenceCamerasRecordTheReferenceSizes) {
  const CameraLensPair pairs[] = {{kCameraOne, kDualWide},
                                  {kCameraOne, kDualCompact},
                                  {kCameraOne, kDualScreen},
                                  {kCameraOne, kSingle},
                                  {kCameraStudio, kDualWide}};
  for (const auto& [model, lens] : pairs) {
    for (const CaptureFormatClass kind : {kMovie, kStill}) {
      for (const auto& [width, height] :
           {std::pair(8192, 4096), {4096, 2048}, {1920, 1080}, {640, 360}}) {
        // These sizes use the full width of 36e6, and the height follows the picture's shape:
        // 640x360 gives 20.25e6, 8192x4096 gives 18e6.
        EXPECT_THAT(GetSensorAreaForImage({model, lens, width, height, kind}),
                    Optional(FieldsAre(36e6, 36e6 * height / width)));
      }
    }
  }
}

TEST(Capabilities, OnlyASingleLensIsFoundUpright) {
  // The 640x360 area is found with its sides exchanged, in pixels as well as on the sensor.
  EXPECT_THAT(LookupSensorArea({kCameraOne, kSingle, 360, 640, kStill}),
              Optional(FieldsAre(360, 640, kStill, 20'250'000, 36'000'000)));
  // An upright time lapse takes the movie row, as the kind in the result shows. The same picture
  // lying down has no such fallback and is not found.
  EXPECT_THAT(LookupSensorArea({kCameraOne, kSingle, 360, 640, kTimeLapse}),
              Optional(FieldsAre(360, 640, kMovie, 20'250'000, 36'000'000)));
  EXPECT_FALSE(LookupSensorArea({kCameraOne, kSingle, 640, 360, kTimeLapse}));
  EXPECT_FALSE(LookupSensorArea({kCameraOne, kDualWide, 360, 640, kStill}));
  // The capability check does not turn the picture, so it can refuse a size for which
  // LookupSensorArea finds an area.
  EXPECT_FALSE(IsSizeInCapabilityTable({kCameraOne, kSingle, 360, 640, kStill}));
}

TEST(Capabilities, AnUprightSpecialMovieTakesTheOrdinaryArea) {
  EXPECT_THAT(LookupSensorArea({kSpecialMovieCamera, kSingle, 3840, 1920, kSpecialMovie}),
              Optional(FieldsAre(3840, 1920, kSpecialMovie, 35'520'000, 17'760'000)));
  // Turning the picture also leaves the special movie row: the width of 36'000'000 belongs to the
  // ordinary movie, against 35'520'000 for the special one.
  EXPECT_THAT(LookupSensorArea({kSpecialMovieCamera, kSingle, 1920, 3840, kSpecialMovie}),
              Optional(FieldsAre(1920, 3840, kMovie, 18'000'000, 36'000'000)));
}

// The rate is the last number divided by the one before it. 30999 / 1000 is 30.999 and stays in
// the lowest class, while 31 belongs to the next; 120000 / 1001 is about 119.88 and still below
// 121. A divisor of 0 finds nothing.
TEST(Capabilities, TheRateTableGoesByTheFrameRate) {
  const struct {
    const char* what;
    RecordingFormat format;
    double areaWidth;
  } cases[] = {
      {"below 31", {kRateCamera, kDualWide, 8192, 4096, kMovie, 1000, 30999}, 36e6},
      {"31", {kRateCamera, kSingle, 8192, 4096, kMovie, 1000, 31000}, 35.52e6},
      {"61", {kRateCamera, kDualWide, 8192, 4096, kMovie, 1000, 61000}, 0},
      {"below 121", {kRateCamera, kDualWide, 4096, 2048, kMovie, 1001, 120000}, 35.52e6},
      {"121", {kRateCamera, kDualWide, 4096, 2048, kMovie, 1, 121}, 0},
      {"no rate", {kRateCamera, kDualWide, 8192, 4096, kMovie, 0, 30}, 0},
      {"a row for every rate", {kRateCamera, kDualWide, 1920, 1080, kMovie, 1, 240}, 36e6},
      {"special movie with a row",
       {kRateCamera, kDualWide, 4096, 2048, kSpecialMovie, 1, 25},
       35.52e6},
      {"special movie without", {kRateCamera, kDualWide, 8192, 4096, kSpecialMovie, 1, 25}, 36e6},
      {"still", {kRateCamera, kDualWide, 640, 360, kStill}, 36e6},
      {"another lens", {kRateCamera, kDualCompact, 1920, 1080, kMovie, 1, 25}, 0},
      {"another camera", {kCameraOne, kDualWide, 1920, 1080, kMovie, 1, 25}, 0},
  };
  for (const auto& row : cases) {
    // A lookup without a result becomes an empty row, so an expected width of 0 stands for "not
    // found".
    EXPECT_EQ(LookupRateSensorArea(row.format).value_or(SensorAreaRow{}).areaWidth, row.areaWidth)
        << row.what;
  }
}

}  // namespace
}  // namespace vyr::test
