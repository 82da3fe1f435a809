#pragma once

// The shapes of the product data. Every value is in product_tables.cpp.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "clipinfo/clip_kinds.h"

namespace vyr {

// The make that the maker's cameras write.
inline constexpr std::string_view kMakerName = "Orvel";

// A camera or lens, by the text that it writes into its files.
template <class Id>
struct ProductName {
  Id id;
  std::string_view name;
};
extern const std::array<ProductName<CameraModelId>, 27> CameraModelNames;
extern const std::array<ProductName<LensType>, 4> LensNames;

// A picture that a camera records, and the part of the sensor it covers.
struct SensorAreaRow {
  int32_t width;
  int32_t height;
  CaptureFormatClass formatClass;
  int64_t areaWidth;  // nanometres; 0 when it is not known
  int64_t areaHeight;
};
using SensorAreaTable = std::span<const SensorAreaRow>;
extern const std::array<SensorAreaTable, 15> SensorAreaTables;

struct CameraLensPair {
  CameraModelId model;
  LensType lensType;

  bool operator==(const CameraLensPair&) const = default;
};

// The pairs that the system accepts.
struct CameraLensPairRow {
  CameraLensPair pair;
  size_t sensorAreaTable;  // index into SensorAreaTables
};
extern const std::array<CameraLensPairRow, 37> CameraLensPairTable;

enum class FrameRateClass : int32_t {
  kNone = 0,
  kStill = 1,
  kAny = 2,  // in a row: matches every rate
  kUpTo30 = 3,
  kUpTo60 = 4,
  kUpTo120 = 5,
};

// One camera reads less of its sensor at higher frame rates.
struct RateSensorAreaRow {
  SensorAreaRow area;
  FrameRateClass rateClass;
};
extern const CameraModelId RateTableModelId;
extern const std::array<RateSensorAreaRow, 17> RateSensorAreaTable;

// The pairs that may record with bit 0 of recordingWord0A set.
extern const std::array<CameraLensPair, 4> RecordingPairTable;

// The camera that, with the screen lens, needs its own value in maker-note tag 0x0001 element 57.
extern const CameraModelId Reason2ModelId;

// The camera that, with the screen lens, has its own tuning of the automatic calibration.
extern const CameraModelId ScreenTuningModelId;

// The cameras that write the first, and the second, version of the RAW compressor.
extern const std::array<CameraModelId, 4> FirstPzmCompressorModels;
extern const std::array<CameraModelId, 6> SecondPzmCompressorModels;

// The lens constants are in the units of OPTRA_T.
using DistortionCoefficients = std::array<double, 6>;

struct VirtualScreen {
  double parallaxOffset = 0;
  double distance = 0;
  double size = 0;  // width and height
};

struct LensProjection {
  double angleOfView;
  bool fillsCorners;  // the output radius reaches the corners rather than the sides
  VirtualScreen screen;
};

struct DualLensConstants {
  LensType lensType;
  double circleOffset;  // from the sensor's centre to each circle's
  double circleDiameter;
  double angleOfView;
  DistortionCoefficients distortion;
  double baseline;
  LensProjection projection;
};
extern const std::array<DualLensConstants, 3> DualLenses;

struct SingleLensConstants {
  double angleOfView;
  LensProjection projection;
};
extern const SingleLensConstants SingleLens;

// What changes with the single lens's calibration index: seven tables whose row is 63 - index.
struct IndexedLensColumns {
  static constexpr size_t kRows = 64;

  std::array<int32_t, kRows> diameter;
  std::array<std::array<float, kRows>, 6> coefficients;
};
extern const IndexedLensColumns IndexedLensTables;

}  // namespace vyr
