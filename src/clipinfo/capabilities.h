#pragma once

// Lookups in the product tables: which lenses a camera takes, which pictures a camera and lens
// record, and how much of the sensor those cover.

#include <cstdint>
#include <optional>

#include "clipinfo/clip_records.h"
#include "clipinfo/product_tables.h"

namespace vyr {

// The key of a lookup.
struct RecordingFormat {
  CameraModelId model = 0;
  LensType lensType = LensType::kUnknown;
  int32_t width = 0;
  int32_t height = 0;
  CaptureFormatClass formatClass = CaptureFormatClass::kNone;
  // The sensor runs at timeScale / sampleDelta; both are 0 for a still.
  uint32_t sampleDelta = 0;
  uint32_t timeScale = 0;
};

RecordingFormat MovieRecordingFormat(const BasicFileInfo& file, const BasicVideoInfo& video);
RecordingFormat StillRecordingFormat(const BasicFileInfo& file, const BasicStillInfo& still);

bool AnyModelHasLensType(LensType lensType);
bool ModelHasLensType(CameraModelId model, LensType lensType);
bool ModelHasLensType1(CameraModelId model);
bool ModelHasLensType2(CameraModelId model);

// The table of a camera and lens pair; empty when they are no pair.
SensorAreaTable SelectSensorAreaTable(CameraModelId model, LensType lensType);

// kNone for every camera but RateTableModelId.
FrameRateClass GetFrameRateClass(const RecordingFormat& format);

// Whether the pair's own table, or the rate table, lists the picture. Like the lookups below they
// try kMovie when kSpecialMovie finds nothing.
bool IsSizeInCapabilityTable(const RecordingFormat& format);
bool IsSupportedByRateTable(const RecordingFormat& format);

// The row with the picture's sensor area. For a single lens LookupSensorArea also finds a picture
// that was recorded upright, and answers the row turned likewise.
std::optional<SensorAreaRow> LookupSensorArea(const RecordingFormat& format);
std::optional<SensorAreaRow> LookupRateSensorArea(const RecordingFormat& format);

// In nanometres.
struct SensorArea {
  double width = 0;
  double height = 0;
};

// The area from the rate table, else from the pair's own table.
std::optional<SensorArea> GetSensorAreaForImage(const RecordingFormat& format);

}  // namespace vyr
