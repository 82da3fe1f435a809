// The maker's cameras and lenses. The values are placeholders: invented, but geometrically sound.

#include "clipinfo/product_tables.h"

namespace vyr {
namespace {

using enum CaptureFormatClass;
using enum LensType;

// Models with bit 30 set are the studio line.
enum Camera : CameraModelId {
  // The low 16 bits run from 1 to 0x1B across both lines without a repeat, so a studio model takes
  // the next free number as well as bit 30: kOneS is 0x00010003, while kStudio before it is
  // 0x40010002.
  kOne = 0x00010001,
  kStudio = 0x40010002,
  kOneS = 0x00010003,
  kOneX = 0x00010004,
  kTwo = 0x00010005,
  kTwoS = 0x00010006,
  kTwoX = 0x00010007,
  kSprint = 0x00010008,
  kField = 0x00010009,
  kFieldS = 0x0001000A,
  kTrail = 0x0001000B,
  kTrailS = 0x0001000C,
  kPocket = 0x0001000D,
  kPocketS = 0x0001000E,
  kMini = 0x0001000F,
  kMiniS = 0x00010010,
  kStory = 0x00010011,
  kStoryS = 0x00010012,
  kClassic = 0x00010013,
  kClassicS = 0x00010014,
  kStudioS = 0x40010015,
  kStudioX = 0x40010016,
  kStage = 0x40010017,
  kStageS = 0x40010018,
  kStageX = 0x40010019,
  kRig = 0x4001001A,
  kRigS = 0x4001001B,
};

// Widths of the sensor that a picture can be read from, in nanometres.
constexpr int64_t kFullWidth = 36'000'000;
constexpr int64_t kWideWidth = 38'400'000;
// Slightly narrower than kFullWidth. A 2:1 picture read at this width covers 35'520'000 by
// 17'760'000, against 36'000'000 by 18'000'000 at full width.
constexpr int64_t kFastReadoutWidth = 35'520'000;
constexpr int64_t kCompactWidth = 32'640'000;

// A picture of square pixels that spans `areaWidth`.
constexpr SensorAreaRow Row(int32_t width, int32_t height, CaptureFormatClass formatClass,
                            int64_t areaWidth = kFullWidth) {
  // The multiplication has to come before the division, because height / width alone would
  // truncate to 0 for a landscape picture. The 64-bit areaWidth keeps the product from
  // overflowing: 36'000'000 * 1080 / 1920 passes through 38'880'000'000 and gives 20'250'000.
  return {width, height, formatClass, areaWidth, areaWidth * height / width};
}

// A picture that is supported only with the calibration in its maker note.
constexpr SensorAreaRow RowWithoutArea(int32_t width, int32_t height,
                                       CaptureFormatClass formatClass) {
  // A width of 0 makes the computed height 0 too, so both dimensions carry the "not known" mark of
  // SensorAreaRow.
  return Row(width, height, formatClass, 0);
}

// A row holds a single format class, so a size that is used for movies and stills is listed once
// for each. The 2:1 sizes cover a height of 18'000'000 and the 16:9 sizes 20'250'000, all at full
// width.
constexpr SensorAreaRow kOneRows[] = {
    Row(8192, 4096, kMovie), Row(4096, 2048, kMovie), Row(1920, 1080, kMovie),
    Row(640, 360, kMovie),   Row(8192, 4096, kStill), Row(4096, 2048, kStill),
    Row(1920, 1080, kStill), Row(640, 360, kStill),
};
// 1920 x 1080 is listed for movies and stills only; the time-lapse and RAW classes have just the
// other three sizes.
constexpr SensorAreaRow kOneSRows[] = {
    Row(8192, 4096, kMovie),   Row(4096, 2048, kMovie),     Row(1920, 1080, kMovie),
    Row(640, 360, kMovie),     Row(8192, 4096, kTimeLapse), Row(4096, 2048, kTimeLapse),
    Row(640, 360, kTimeLapse), Row(8192, 4096, kRawMovie),  Row(4096, 2048, kRawMovie),
    Row(640, 360, kRawMovie),  Row(8192, 4096, kStill),     Row(4096, 2048, kStill),
    Row(1920, 1080, kStill),   Row(640, 360, kStill),
};
// The size 3840 x 1920 occurs twice with different areas, so size alone does not identify a row:
// the kMovie row is 18'000'000 high and the kSpecialMovie row 17'760'000. The 3:2 stills reach
// 24'000'000.
constexpr SensorAreaRow kOneXRows[] = {
    Row(7680, 3840, kMovie),
    Row(3840, 1920, kMovie),
    Row(3840, 1920, kSpecialMovie, kFastReadoutWidth),
    Row(7680, 3840, kRawMovie),
    Row(7680, 5120, kStill),
    Row(3840, 2560, kStill),
};
constexpr SensorAreaRow kTwoRows[] = {
    Row(6144, 3072, kMovie),    Row(3840, 2160, kMovie), Row(3840, 2160, kTimeLapse),
    Row(6144, 3072, kRawMovie), Row(6144, 4096, kStill),
};
constexpr SensorAreaRow kTwoXRows[] = {
    Row(7680, 4320, kMovie),    Row(3840, 2160, kMovie), Row(7680, 4320, kTimeLapse),
    Row(7680, 4320, kRawMovie), Row(9216, 6144, kStill), Row(4608, 3072, kStill),
};
constexpr SensorAreaRow kSprintRows[] = {
    Row(1280, 720, kMovie),
    Row(1280, 720, kTimeLapse),
    Row(1280, 720, kStill),
};
// The two 640 x 360 rows have no area of their own, yet they stay in the table so that the size
// still counts as one the camera records.
constexpr SensorAreaRow kFieldRows[] = {
    Row(3840, 2160, kMovie), Row(1920, 1080, kMovie),          RowWithoutArea(640, 360, kMovie),
    Row(5760, 3840, kStill), RowWithoutArea(640, 360, kStill),
};
constexpr SensorAreaRow kTrailRows[] = {
    Row(5760, 2880, kMovie),
    Row(3840, 2160, kMovie),
    Row(3840, 2160, kTimeLapse),
    Row(5760, 3840, kStill),
};
// Every row passes kCompactWidth explicitly, since leaving the argument out would silently select
// kFullWidth. The 16:9 pictures here come to 32'640'000 by 18'360'000.
constexpr SensorAreaRow kPocketRows[] = {
    Row(3840, 2160, kMovie, kCompactWidth), Row(1920, 1080, kMovie, kCompactWidth),
    Row(640, 360, kMovie, kCompactWidth),   Row(5120, 2880, kStill, kCompactWidth),
    Row(640, 360, kStill, kCompactWidth),
};
constexpr SensorAreaRow kMiniRows[] = {
    Row(3840, 2160, kMovie, kCompactWidth),
    Row(1920, 1080, kMovie, kCompactWidth),
    Row(4800, 3200, kStill, kCompactWidth),
};
// The movie and the still of width 3840 differ in height, and so in area: 2160 lines give
// 18'360'000 and 2560 lines give 21'760'000.
constexpr SensorAreaRow kStoryRows[] = {
    Row(3840, 2160, kMovie, kCompactWidth),     Row(640, 360, kMovie, kCompactWidth),
    Row(3840, 2160, kTimeLapse, kCompactWidth), Row(3840, 2560, kStill, kCompactWidth),
    Row(640, 360, kStill, kCompactWidth),
};
// Both still sizes cover the same 36'000'000 by 24'000'000. The smaller one has half the pixels in
// each direction, not a smaller part of the sensor.
constexpr SensorAreaRow kClassicRows[] = {
    Row(1920, 1080, kMovie),
    Row(6000, 4000, kStill),
    Row(3000, 2000, kStill),
};
constexpr SensorAreaRow kStudioSRows[] = {
    Row(8192, 4096, kMovie),    Row(4096, 2048, kMovie),    Row(640, 360, kMovie),
    Row(8192, 4096, kRawMovie), Row(4096, 2048, kRawMovie), Row(640, 360, kRawMovie),
    Row(8192, 4096, kStill),
};
constexpr SensorAreaRow kStageRows[] = {
    Row(8192, 4096, kMovie, kWideWidth),
    Row(4096, 2048, kMovie, kWideWidth),
    Row(8192, 4096, kRawMovie, kWideWidth),
    Row(4096, 2048, kRawMovie, kWideWidth),
};
// Halving the picture size leaves the area alone: 6144 x 3072 and 3072 x 1536 both give 38'400'000
// by 19'200'000.
constexpr SensorAreaRow kRigRows[] = {
    Row(6144, 3072, kMovie, kWideWidth),
    Row(3072, 1536, kMovie, kWideWidth),
    Row(6144, 3072, kRawMovie, kWideWidth),
};

// In the order of SensorAreaTables.
enum AreaTableIndex : size_t {
  // Numbering starts at 0 and ends at 14 for the 15 tables. The compiler does not check the match,
  // so a table added in the middle must be inserted at the same place in both lists; the pair rows
  // then follow, because they use these names.
  kOneTable,
  kOneSTable,
  kOneXTable,
  kTwoTable,
  kTwoXTable,
  kSprintTable,
  kFieldTable,
  kTrailTable,
  kPocketTable,
  kMiniTable,
  kStoryTable,
  kClassicTable,
  kStudioSTable,
  kStageTable,
  kRigTable,
};

// Both dual fisheyes space their lenses like human eyes.
constexpr double kEyeDistance = 0.064;

// In millimetres. The screen's diagonal subtends the screen lens's angle of view, and the offset
// is half that lens's baseline, so that what stood at the screen's distance appears on it.
constexpr VirtualScreen kScreen = {.parallaxOffset = 8, .distance = 2000, .size = 2373};

// The single lens's image circle shrinks as it focuses closer. Each step covers eight rows, from
// the closest focus (index 63, row 0) to infinity (index 0, row 63).
struct FocusStep {
  int32_t diameter;
  std::array<float, 6> coefficients;
};
// From one step to the next the diameter grows by 80'000, the first coefficient falls by 0.10 and
// the third rises by 0.09 or 0.10. The other four coefficients stay constant.
constexpr FocusStep kFocusSteps[] = {
    {17'040'000, {2.10f, 0.70f, -2.46f, 0.30f, -0.55f, 0.08f}},
    {17'120'000, {2.00f, 0.70f, -2.37f, 0.30f, -0.55f, 0.08f}},
    {17'200'000, {1.90f, 0.70f, -2.27f, 0.30f, -0.55f, 0.08f}},
    {17'280'000, {1.80f, 0.70f, -2.18f, 0.30f, -0.55f, 0.08f}},
    {17'360'000, {1.70f, 0.70f, -2.09f, 0.30f, -0.55f, 0.08f}},
    {17'440'000, {1.60f, 0.70f, -1.99f, 0.30f, -0.55f, 0.08f}},
    {17'520'000, {1.50f, 0.70f, -1.90f, 0.30f, -0.55f, 0.08f}},
    {17'600'000, {1.40f, 0.70f, -1.80f, 0.30f, -0.55f, 0.08f}},
};

// Spreads the eight steps over 64 rows and turns them from one record per step into one column per
// quantity. It is constexpr so that IndexedLensTables can be a compile-time constant.
constexpr IndexedLensColumns ExpandFocusSteps() {
  IndexedLensColumns tables{};
  for (size_t row = 0; row < IndexedLensColumns::kRows; ++row) {
    // Multiplying first matters, as 8 / 64 would be 0 in integers. Rows 0 to 7 give step 0, row 8
    // gives 8 * 8 / 64 = 1, and row 63 gives 504 / 64 = 7, the last step, so the index stays in
    // range.
    const FocusStep& step = kFocusSteps[row * std::size(kFocusSteps) / IndexedLensColumns::kRows];
    tables.diameter[row] = step.diameter;
    for (size_t i = 0; i < step.coefficients.size(); ++i) {
      // The coefficient number is the outer index, which keeps the 64 values of one coefficient
      // next to each other.
      tables.coefficients[i][row] = step.coefficients[i];
    }
  }
  return tables;
}

}  // namespace

// The tables from here on have external linkage only because the header declares them extern
// first; a constexpr variable would otherwise be local to this source file. The count is written
// out in both places: an extra row fails to compile, but a missing one leaves a zero id with an
// empty name.
constexpr std::array<ProductName<CameraModelId>, 27> CameraModelNames = {{
    {kOne, "Vyr One"},          {kStudio, "Vyr Studio"},
    {kOneS, "Vyr One S"},       {kOneX, "Vyr One X"},
    {kTwo, "Vyr Two"},          {kTwoS, "Vyr Two S"},
    {kTwoX, "Vyr Two X"},       {kSprint, "Vyr Sprint"},
    {kField, "Vyr Field"},      {kFieldS, "Vyr Field S"},
    {kTrail, "Vyr Trail"},      {kTrailS, "Vyr Trail S"},
    {kPocket, "Vyr Pocket"},    {kPocketS, "Vyr Pocket S"},
    {kMini, "Vyr Mini"},        {kMiniS, "Vyr Mini S"},
    {kStory, "Vyr Story"},      {kStoryS, "Vyr Story S"},
    {kClassic, "Vyr Classic"},  {kClassicS, "Vyr Classic S"},
    {kStudioS, "Vyr Studio S"}, {kStudioX, "Vyr Studio X"},
    {kStage, "Vyr Stage"},      {kStageS, "Vyr Stage S"},
    {kStageX, "Vyr Stage X"},   {kRig, "Vyr Rig"},
    {kRigS, "Vyr Rig S"},
}};

constexpr std::array<ProductName<LensType>, 4> LensNames = {{
    {kDualWide, "Vyr Duo Wide"},
    {kDualCompact, "Vyr Duo Compact"},
    {kDualScreen, "Vyr Duo Screen"},
    {kSingle, "Vyr Solo"},
}};

// Each element is a span that refers to a static array above and copies nothing. The position is
// what CameraLensPairRow::sensorAreaTable stores, so reordering this list without AreaTableIndex
// would give cameras the wrong areas.
constexpr std::array<SensorAreaTable, 15> SensorAreaTables = {
    kOneRows,    kOneSRows,    kOneXRows,    kTwoRows,    kTwoXRows,
    kSprintRows, kFieldRows,   kTrailRows,   kPocketRows, kMiniRows,
    kStoryRows,  kClassicRows, kStudioSRows, kStageRows,  kRigRows,
};

// All 27 named models occur here, and the rows of one model all name the same area table, so the
// lens decides acceptance but not the area. Sibling models can share a table: kStudio uses that of
// kOne, and kMini and kMiniS share one although they accept different lenses.
constexpr std::array<CameraLensPairRow, 37> CameraLensPairTable = {{
    {{kOne, kDualWide}, kOneTable},           {{kOne, kDualCompact}, kOneTable},
    {{kOne, kDualScreen}, kOneTable},         {{kOne, kSingle}, kOneTable},
    {{kStudio, kDualWide}, kOneTable},        {{kOneS, kDualWide}, kOneSTable},
    {{kOneS, kSingle}, kOneSTable},           {{kOneX, kDualWide}, kOneXTable},
    {{kOneX, kSingle}, kOneXTable},           {{kTwo, kDualWide}, kTwoTable},
    {{kTwoS, kDualWide}, kTwoTable},          {{kTwoX, kDualWide}, kTwoXTable},
    {{kTwoX, kSingle}, kTwoXTable},           {{kSprint, kDualWide}, kSprintTable},
    {{kSprint, kSingle}, kSprintTable},       {{kField, kDualWide}, kFieldTable},
    {{kFieldS, kDualWide}, kFieldTable},      {{kTrail, kDualWide}, kTrailTable},
    {{kTrailS, kDualWide}, kTrailTable},      {{kPocket, kDualCompact}, kPocketTable},
    {{kPocketS, kDualCompact}, kPocketTable}, {{kPocketS, kDualScreen}, kPocketTable},
    {{kMini, kDualCompact}, kMiniTable},      {{kMiniS, kDualScreen}, kMiniTable},
    {{kStory, kDualCompact}, kStoryTable},    {{kStory, kDualScreen}, kStoryTable},
    {{kStoryS, kDualScreen}, kStoryTable},    {{kClassic, kSingle}, kClassicTable},
    {{kClassicS, kSingle}, kClassicTable},    {{kStudioS, kDualWide}, kStudioSTable},
    {{kStudioX, kDualWide}, kStudioSTable},   {{kStudioX, kSingle}, kStudioSTable},
    {{kStage, kDualWide}, kStageTable},       {{kStageS, kDualWide}, kStageTable},
    {{kStageX, kDualWide}, kStageTable},      {{kRig, kDualWide}, kRigTable},
    {{kRigS, kDualWide}, kRigTable},
}};

constexpr CameraModelId RateTableModelId = kSprint;

// A size is repeated where the rate changes the area. Movies of 8192 x 4096 drop from 36'000'000
// to 35'520'000 in width above the kUpTo30 class, while 4096 x 2048 keeps the full width through
// kUpTo60 and narrows only at kUpTo120. Sizes whose area does not depend on the rate have one kAny
// row.
constexpr std::array<RateSensorAreaRow, 17> RateSensorAreaTable = {{
    {Row(8192, 4096, kMovie), FrameRateClass::kUpTo30},
    {Row(8192, 4096, kMovie, kFastReadoutWidth), FrameRateClass::kUpTo60},
    {Row(4096, 2048, kMovie), FrameRateClass::kUpTo30},
    {Row(4096, 2048, kMovie), FrameRateClass::kUpTo60},
    {Row(4096, 2048, kMovie, kFastReadoutWidth), FrameRateClass::kUpTo120},
    {Row(1920, 1080, kMovie), FrameRateClass::kAny},
    {Row(640, 360, kMovie), FrameRateClass::kUpTo30},
    {Row(640, 360, kMovie, kFastReadoutWidth), FrameRateClass::kUpTo60},
    {Row(8192, 4096, kTimeLapse), FrameRateClass::kAny},
    {Row(4096, 2048, kTimeLapse), FrameRateClass::kAny},
    {Row(8192, 4096, kRawMovie), FrameRateClass::kUpTo30},
    {Row(8192, 4096, kRawMovie, kFastReadoutWidth), FrameRateClass::kUpTo60},
    {Row(4096, 2048, kRawMovie), FrameRateClass::kAny},
    {Row(4096, 2048, kSpecialMovie, kFastReadoutWidth), FrameRateClass::kAny},
    {Row(8192, 4096, kStill), FrameRateClass::kStill},
    {Row(4096, 2048, kStill), FrameRateClass::kStill},
    {Row(640, 360, kStill), FrameRateClass::kStill},
}};

// A subset of CameraLensPairTable. Both lenses of kOneS are listed, but kOneX and kTwoX appear
// with kDualWide alone, although they are also accepted with kSingle.
constexpr std::array<CameraLensPair, 4> RecordingPairTable = {{
    {kOneS, kDualWide},
    {kOneS, kSingle},
    {kOneX, kDualWide},
    {kTwoX, kDualWide},
}};

constexpr CameraModelId Reason2ModelId = kStory;

constexpr CameraModelId ScreenTuningModelId = kStoryS;

// No model is in both compressor lists, and a model may be in neither, such as kOne, whose area
// table has no RAW rows.
constexpr std::array<CameraModelId, 4> FirstPzmCompressorModels = {kOneS, kOneX, kTwo, kTwoS};
constexpr std::array<CameraModelId, 6> SecondPzmCompressorModels = {kTwoX,    kSprint, kStudioS,
                                                                    kStudioX, kStage,  kRig};

// Each polynomial is zero at the edge of the angle of view, so that the edge lands on the diameter.
constexpr std::array<DualLensConstants, 3> DualLenses = {{
    {
        .lensType = kDualWide,
        .circleOffset = 9'000'000,
        .circleDiameter = 17'400'000,
        .angleOfView = 192'000,
        .distortion = {1.6, 0.9, -2.1, 0.35, -0.55, 0.08},
        .baseline = kEyeDistance,
        .projection = {.angleOfView = 180'000, .fillsCorners = false, .screen = {}},
    },
    {
        .lensType = kDualCompact,
        .circleOffset = 8'100'000,
        .circleDiameter = 15'600'000,
        .angleOfView = 150'000,
        .distortion = {1.2, 0.8, -2.4, 0.4, -1.0, 0.12},
        .baseline = kEyeDistance,
        .projection = {.angleOfView = 150'000, .fillsCorners = false, .screen = {}},
    },
    {
        .lensType = kDualScreen,
        .circleOffset = 8'000'000,
        .circleDiameter = 15'200'000,
        .angleOfView = 80'000,
        .distortion = {-2.0, 3.5, 2.0, 0.5, 0.2, 0.05},
        .baseline = 0.016,
        .projection = {.angleOfView = 80'000, .fillsCorners = true, .screen = kScreen},
    },
}};

// Diameter and distortion are absent because they vary with the calibration index and come from
// IndexedLensTables. The lens sees 186'000, and the projection uses the inner 180'000 of it.
constexpr SingleLensConstants SingleLens = {
    .angleOfView = 186'000,
    .projection = {.angleOfView = 180'000, .fillsCorners = false, .screen = kScreen},
};

// A reader must reverse the calibration index. Index 10, for example, is row 53, which falls in
// step 53 * 8 / 64 = 6 and has the diameter 17'520'000.
constexpr IndexedLensColumns IndexedLensTables = ExpandFocusSteps();

}  // namespace vyr
