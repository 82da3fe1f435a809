/*
 * Picks the pixel format and the LUT colour type with which a movie's frames are turned into RGB
 * for calibration. The two choices are made separately from the same video info: the format from
 * brand, camera model, chroma and bit depth, the colour type from brand, primaries and transfer.
 * Both end in a default, so a caller gets an answer for any input.
 */
#include "host/clip/calibration_source.h"

#include <optional>
#include <span>

#include "host/clip/clip_description.h"

namespace vyr {
namespace {

using Primaries = ColorPrimariesClass;
using Transfer = TransferClass;

struct ColorTypeRow {
  Primaries primaries;
  Transfer transfer;
  LutColorType type;
};

// Searched first for kGhvc clips. A pair that has no row here, such as kBt2020 with kHlg, is then
// looked up in kColorTypes.
constexpr ColorTypeRow kGhvcColorTypes[] = {
    {Primaries::kBt709, Transfer::kQlog2, LutColorType::kGhvcBt709Qlog2},
    {Primaries::kBt2020, Transfer::kQlog2, LutColorType::kGhvcBt2020Qlog2},
    {Primaries::kWideGamut, Transfer::kQlog2, LutColorType::kGhvcWideGamutQlog2},
    {Primaries::kBt709, Transfer::kQlog3, LutColorType::kGhvcBt709Qlog3},
    {Primaries::kBt2020, Transfer::kQlog3, LutColorType::kGhvcBt2020Qlog3},
    {Primaries::kWideGamut, Transfer::kQlog3, LutColorType::kGhvcWideGamutQlog3},
};

// A pair without a row, such as kWideGamut with kQlog1, ends up as kBt709.
constexpr ColorTypeRow kColorTypes[] = {
    {Primaries::kBt709, Transfer::kQlog1, LutColorType::kBt709Qlog1},
    {Primaries::kBt709, Transfer::kQlog2, LutColorType::kBt709Qlog2},
    {Primaries::kBt709, Transfer::kQlog3, LutColorType::kBt709Qlog3},
    {Primaries::kBt2020, Transfer::kBt709, LutColorType::kBt2020},
    {Primaries::kBt2020, Transfer::kPq, LutColorType::kBt2020Pq},
    {Primaries::kBt2020, Transfer::kQlog1, LutColorType::kBt2020Qlog1},
    {Primaries::kBt2020, Transfer::kQlog2, LutColorType::kBt2020Qlog2},
    {Primaries::kBt2020, Transfer::kQlog3, LutColorType::kBt2020Qlog3},
    {Primaries::kBt2020, Transfer::kHlg, LutColorType::kBt2020Hlg},
    {Primaries::kWideGamut, Transfer::kQlog2, LutColorType::kWideGamutQlog2},
    {Primaries::kWideGamut, Transfer::kQlog3, LutColorType::kWideGamutQlog3},
};

std::optional<LutColorType> LookUp(std::span<const ColorTypeRow> table,
                                   const BasicVideoInfo& video) {
  for (const ColorTypeRow& row : table) {
    if (row.primaries == video.GetColorPrimariesClass() &&
        row.transfer == video.GetTransferClass()) {
      return row.type;
    }
  }
  return std::nullopt;
}

LutColorType ChooseColorType(const BasicVideoInfo& video) {
  // These brands skip the tables, whatever primaries and transfer the video states.
  if (video.brandKind == BrandKind::kOther || video.brandKind == BrandKind::kPzm) {
    return LutColorType::kBt709;
  }
  if (video.brandKind == BrandKind::kGhvc) {
    if (const auto type = LookUp(kGhvcColorTypes, video)) return *type;
  }
  return LookUp(kColorTypes, video).value_or(LutColorType::kBt709);
}

FourCC ChooseFormat(const BasicVideoInfo& video) {
  constexpr uint8_t kChroma420 = 1;
  constexpr uint8_t kChroma422 = 2;
  // Comes before the chroma tests, so such a clip is decoded to X210 even when its stream is 8-bit
  // 4:2:0.
  if (video.brandKind == BrandKind::kGhvc || IsStudioModel(video.cameraModelId)) return kX210Pixels;
  if (video.chromaFormat == kChroma420 && video.lumaBitDepthMinus8 == 0) return kNv12Pixels;
  // The depth is stored less 8, so 2 stands for 10 bits.
  if (video.chromaFormat == kChroma422 && video.lumaBitDepthMinus8 == 2) return kX210Pixels;
  // Reached by 10-bit 4:2:0 or 8-bit 4:2:2, for example. ConvertToRgb in auto_calibration.cpp
  // turns YUY2 down, so these frames yield no calibration.
  return kYuy2Pixels;
}

}  // namespace

CalibrationSource ChooseCalibrationSource(const BasicVideoInfo& video) {
  return {ChooseFormat(video), ChooseColorType(video)};
}

}  // namespace vyr
