/*
 * Builds a search key from the records of a movie or still and walks the product tables for the
 * first row that matches it, so row order matters. One search uses the table of the camera and
 * lens pair, the other the table of a single model, which also depends on the frame rate. The
 * support checks accept a row without a sensor area, while the area lookups pass over it. A
 * special movie falls back to the ordinary movie rows, and the pair lookup can turn the picture
 * for a single lens.
 */
#include "clipinfo/capabilities.h"

#include <algorithm>
#include <utility>

namespace vyr {
namespace {

using OptionalRow = std::optional<SensorAreaRow>;

// Whether a row counts when the area of its picture is not known.
enum class Area { kOptional, kRequired };

constexpr int kTimeLapseBit = 6;

// The special mark is tested before the time-lapse bit, so an MP4 clip with both is kSpecialMovie.
// Unknown recording flags read as a clear bit and give kMovie.
CaptureFormatClass MovieClass(MediaFileKind kind, const BasicVideoInfo& video) {
  if (kind == MediaFileKind::kPzm) return CaptureFormatClass::kRawMovie;
  if (kind != MediaFileKind::kMp4) return CaptureFormatClass::kNone;
  if (video.hasMn0001_53 && video.mn0001_53 == 1) return CaptureFormatClass::kSpecialMovie;
  return video.RecordingWord09Bit(kTimeLapseBit) ? CaptureFormatClass::kTimeLapse
                                                 : CaptureFormatClass::kMovie;
}

RecordingFormat WithClass(RecordingFormat format, CaptureFormatClass formatClass) {
  format.formatClass = formatClass;
  return format;
}

// Model and lens are not compared here; the callers have settled them before they walk a table.
// With kRequired a row with a zero side is passed over, so that a later row or a fallback can
// still supply an area.
bool Matches(const SensorAreaRow& row, const RecordingFormat& format, Area area) {
  return row.width == format.width && row.height == format.height &&
         row.formatClass == format.formatClass &&
         (area == Area::kOptional || (row.areaWidth != 0 && row.areaHeight != 0));
}

OptionalRow SearchPairTable(const RecordingFormat& format, Area area) {
  for (const SensorAreaRow& row : SelectSensorAreaTable(format.model, format.lensType)) {
    if (Matches(row, format, area)) return row;
  }
  return std::nullopt;
}

OptionalRow SearchRateTable(const RecordingFormat& format, Area area) {
  const bool servesLens =
      format.lensType == LensType::kDualWide || format.lensType == LensType::kSingle;
  if (format.model != RateTableModelId || !servesLens) return std::nullopt;
  const FrameRateClass rateClass = GetFrameRateClass(format);
  for (const RateSensorAreaRow& row : RateSensorAreaTable) {
    // A kAny row also takes rates that GetFrameRateClass answers with kNone, such as 240 frames
    // per second.
    const bool rateMatches = row.rateClass == FrameRateClass::kAny || row.rateClass == rateClass;
    if (rateMatches && Matches(row.area, format, area)) return row.area;
  }
  return std::nullopt;
}

// A special movie without a row of its own is an ordinary one.
OptionalRow Find(OptionalRow (*search)(const RecordingFormat&, Area), const RecordingFormat& format,
                 Area area) {
  const OptionalRow row = search(format, area);
  if (row || format.formatClass != CaptureFormatClass::kSpecialMovie) return row;
  return search(WithClass(format, CaptureFormatClass::kMovie), area);
}

// A 2160 x 3840 picture is searched as 3840 x 2160, and the row found is turned back, so that its
// sides and area fit the upright picture again. The row is a copy; the table keeps its values.
OptionalRow LookupUprightSensorArea(RecordingFormat format) {
  std::swap(format.width, format.height);
  OptionalRow row = SearchPairTable(format, Area::kRequired);
  // Applies whatever the class, so an upright still without a row takes that of a movie of its
  // size.
  if (!row) row = SearchPairTable(WithClass(format, CaptureFormatClass::kMovie), Area::kRequired);
  if (row) {
    std::swap(row->width, row->height);
    std::swap(row->areaWidth, row->areaHeight);
  }
  return row;
}

}  // namespace

// The capture rate goes first because the rate class depends on how fast the sensor ran: a clip
// captured at 120 and played at 30 frames per second is classed by 120.
RecordingFormat MovieRecordingFormat(const BasicFileInfo& file, const BasicVideoInfo& video) {
  return {
      .model = file.cameraModelId,
      .lensType = file.lensType,
      .width = static_cast<int32_t>(video.width),
      .height = static_cast<int32_t>(video.height),
      .formatClass = MovieClass(file.fileKind, video),
      .sampleDelta = video.hasCaptureRate ? video.captureScale : video.sampleDelta,
      .timeScale = video.hasCaptureRate ? video.captureRate : video.timeScale,
  };
}

RecordingFormat StillRecordingFormat(const BasicFileInfo& file, const BasicStillInfo& still) {
  return {
      .model = file.cameraModelId,
      .lensType = file.lensType,
      .width = static_cast<int32_t>(still.width),
      .height = static_cast<int32_t>(still.height),
      .formatClass = CaptureFormatClass::kStill,
  };
}

bool AnyModelHasLensType(LensType lensType) {
  return std::ranges::any_of(CameraLensPairTable, [&](const CameraLensPairRow& row) {
    return row.pair.lensType == lensType;
  });
}

bool ModelHasLensType(CameraModelId model, LensType lensType) {
  return !SelectSensorAreaTable(model, lensType).empty();
}

bool ModelHasLensType1(CameraModelId model) { return ModelHasLensType(model, LensType::kDualWide); }

bool ModelHasLensType2(CameraModelId model) {
  return ModelHasLensType(model, LensType::kDualCompact);
}

SensorAreaTable SelectSensorAreaTable(CameraModelId model, LensType lensType) {
  for (const CameraLensPairRow& row : CameraLensPairTable) {
    if (row.pair == CameraLensPair{model, lensType}) return SensorAreaTables[row.sensorAreaTable];
  }
  return {};
}

FrameRateClass GetFrameRateClass(const RecordingFormat& format) {
  if (format.model != RateTableModelId || format.formatClass == CaptureFormatClass::kNone) {
    return FrameRateClass::kNone;
  }
  // Must come before the zero test: a still has no rate and would end as kNone.
  if (format.formatClass == CaptureFormatClass::kStill) return FrameRateClass::kStill;
  if (format.timeScale == 0 || format.sampleDelta == 0) return FrameRateClass::kNone;
  // The limits lie one above the nominal rates, so 60000 / 1001, about 59.94, and exactly 60 both
  // give kUpTo60.
  const double framesPerSecond = static_cast<double>(format.timeScale) / format.sampleDelta;
  if (framesPerSecond < 31) return FrameRateClass::kUpTo30;
  if (framesPerSecond < 61) return FrameRateClass::kUpTo60;
  if (framesPerSecond < 121) return FrameRateClass::kUpTo120;
  return FrameRateClass::kNone;
}

bool IsSizeInCapabilityTable(const RecordingFormat& format) {
  return Find(SearchPairTable, format, Area::kOptional).has_value();
}

bool IsSupportedByRateTable(const RecordingFormat& format) {
  return Find(SearchRateTable, format, Area::kOptional).has_value();
}

std::optional<SensorAreaRow> LookupSensorArea(const RecordingFormat& format) {
  OptionalRow row = SearchPairTable(format, Area::kRequired);
  if (!row && format.formatClass == CaptureFormatClass::kSpecialMovie) {
    // The call recurses once at most, as kMovie does not enter this branch. For a single lens it
    // includes the upright search.
    row = LookupSensorArea(WithClass(format, CaptureFormatClass::kMovie));
  }
  if (!row && format.lensType == LensType::kSingle) row = LookupUprightSensorArea(format);
  return row;
}

std::optional<SensorAreaRow> LookupRateSensorArea(const RecordingFormat& format) {
  return Find(SearchRateTable, format, Area::kRequired);
}

std::optional<SensorArea> GetSensorAreaForImage(const RecordingFormat& format) {
  OptionalRow row = LookupRateSensorArea(format);
  if (!row) row = LookupSensorArea(format);
  if (!row) return std::nullopt;
  return SensorArea{static_cast<double>(row->areaWidth), static_cast<double>(row->areaHeight)};
}

}  // namespace vyr
