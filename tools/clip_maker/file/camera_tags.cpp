#include "tools/clip_maker/file/camera_tags.h"

#include <algorithm>
#include <array>
#include <bit>
#include <initializer_list>
#include <stdexcept>

#include "clipinfo/product_tables.h"
#include "tools/clip_maker/lens.h"

namespace vyr::clip_maker {
namespace {

enum Tag : uint16_t {
  kMake = 0x010F,
  kModel = 0x0110,
  kSoftware = 0x0131,
  kDateTaken = 0x9003,
  kTimeOffset = 0x9011,
  kColourSpace = 0xA001,
  kBodySerial = 0xA431,
  kLensModel = 0xA434,
  kLensSerial = 0xA435,
};

enum MakerTag : uint16_t {
  kCameraSettings = 0x0001,
  kModelId = 0x0010,
  kMovieInfo = 0x0034,
  kLensState = 0x0093,
  kLensName = 0x0095,
  kCompression = 0x4026,
  kLensCalibration = 0x4033,
  kPictureGeometry = 0x4059,
};

template <typename Table, typename Id>
std::string_view NameOf(const Table& products, Id id) {
  const auto product = std::ranges::find(products, id, &ProductName<Id>::id);
  if (product == products.end()) throw std::invalid_argument("no such camera or lens");
  return product->name;
}

uint32_t Word(double value) { return static_cast<uint32_t>(std::llround(value)); }

ByteWriter Words(std::initializer_list<double> values) {
  ByteWriter words;
  for (const double value : values) words.U32(Word(value));
  return words;
}

void AddLens(TiffDirectory& note, const Recipe& recipe) {
  const OPTRA_T lens = RecordedCalibration(recipe);
  note.Longs(kPictureGeometry,
             std::array{0u, 0u, Word(lens.AOV_input_width), Word(lens.AOV_input_height),
                        Word(lens.camera_roll), Word(lens.camera_psi)});
  if (recipe.factoryCalibration) note.Undefined(kLensCalibration, WriteCalibrationRecord(lens));

  constexpr size_t kCalibrationIndexAt = 28;
  std::array<uint16_t, 40> state{};
  state[kCalibrationIndexAt] = recipe.calibrationIndex;
  note.Shorts(kLensState, state).Text(kLensName, NameOf(LensNames, recipe.lensType));
}

void AddMovie(TiffDirectory& note, const Recipe& recipe, uint32_t fileSize) {
  constexpr size_t kCaptureRateAt = 19;
  constexpr size_t kCaptureScaleAt = 20;
  constexpr size_t kFileSizeAt = 28;
  std::array<uint32_t, 42> info{};
  info[kCaptureRateAt] = kTimeScale;
  info[kCaptureScaleAt] = kFrameDuration;
  info[kFileSizeAt] = fileSize;
  note.Longs(kMovieInfo, info);

  constexpr uint32_t kAllIntra = 0;
  constexpr uint32_t kLongGroups = 2;
  note.Longs(kCompression,
             std::array{0u, 0u, 0u, 0u, recipe.keyInterval == 1 ? kAllIntra : kLongGroups});
}

}  // namespace

CameraTags CameraTagsOf(const Recipe& recipe, uint32_t movieFileSize) {
  CameraTags tags;
  tags.ifd0.Text(kMake, kMakerName)
      .Text(kModel, NameOf(CameraModelNames, recipe.camera))
      .Text(kSoftware, "vyr-clip-maker");
  tags.exif.Text(kDateTaken, "2024:06:21 17:30:00")
      .Text(kTimeOffset, "+02:00")
      .Short(kColourSpace, recipe.format == Format::kAdobeRgbStill ? 2 : 1)
      .Text(kBodySerial, "012345678901")
      .Text(kLensModel, NameOf(LensNames, recipe.lensType))
      .Text(kLensSerial, "0000424242");
  tags.makerNote.Shorts(kCameraSettings, std::array<uint16_t, 76>{}).Long(kModelId, recipe.camera);
  AddLens(tags.makerNote, recipe);
  if (!recipe.IsStill()) AddMovie(tags.makerNote, recipe, movieFileSize);
  return tags;
}

Bytes WriteCalibrationRecord(const OPTRA_T& c) {
  constexpr double kNanometres = 1e9;
  ByteWriter record;
  record.Zeros(32).Add(Words({1 + 2 + 3, 1, 2, 3})).Zeros(48);  // A check value and its summands.
  record.Add(Words({c.left_img_c_center_X, c.left_img_c_center_Y, c.right_img_c_center_X,
                    c.right_img_c_center_Y, c.img_c_diameter, c.FOV, c.baseline * kNanometres}));
  for (const auto field : kDistortionFields)
    record.U32(std::bit_cast<uint32_t>(static_cast<float>(c.*field)));
  record.Zeros(28);
  record.Add(Words({c.left_eye_x0, c.left_eye_y0, c.right_eye_x0, c.right_eye_y0}));
  record.Add(Words({c.left_eye_roll, c.left_eye_psi, c.left_eye_lambda}));
  record.Add(Words({c.right_eye_roll, c.right_eye_psi, c.right_eye_lambda}));
  record.Add(Words(
      {c.left_eye_magnify_v, c.left_eye_magnify_h, c.right_eye_magnify_v, c.right_eye_magnify_h}));
  record.Add(
      Words({c.left_eye_shift_x, c.left_eye_shift_y, c.right_eye_shift_x, c.right_eye_shift_y}));
  return record.Zeros(72).Take();
}

Bytes WithTags(ByteView jpeg, const CameraTags& tags) {
  constexpr size_t kStartMarkerSize = 2;
  if (jpeg.size() < kStartMarkerSize) throw std::runtime_error("the JPEG picture is empty");
  return ByteWriter()
      .Add(jpeg.first(kStartMarkerSize))
      .Add(WriteExifSegment(tags.ifd0, tags.exif, tags.makerNote))
      .Add(jpeg.subspan(kStartMarkerSize))
      .Take();
}

}  // namespace vyr::clip_maker
