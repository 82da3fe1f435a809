/*
 * Checks the lens calibration that a maker note stores and the defaults that stand in for it. The
 * maker note tests change single words of a sound tag, save it in a still and read it back through
 * the parser. The default tests go through the sensor area tables and check the geometry of the
 * circles, then ask for the defaults of whole clips by path. Records often start with all bytes at
 * 0x11, which tells a field that was written, even with zero, from one that was left alone.
 */
#include <gmock/gmock.h>

#include <bit>
#include <cmath>
#include <cstring>

#include "clipinfo/default_calibration.h"
#include "clipinfo/jqv_parser.h"
#include "tests/clipinfo/clip_test.h"
#include "tests/support/paths.h"

namespace vyr::test {
namespace {

using clip_maker::Bytes;
using clip_maker::kCameraOne;
using testing::FieldsAre;

// Every byte set, so that whatever is left alone shows.
OPTRA_T DirtyRecord() {
  OPTRA_T record;
  std::memset(&record, 0x11, sizeof record);
  return record;
}

// Compares whole records byte for byte, so a write to any field shows unless it stores the same
// 0x11 bytes.
bool IsUntouched(const OPTRA_T& record) {
  const OPTRA_T dirty = DirtyRecord();
  return std::memcmp(&record, &dirty, sizeof record) == 0;
}

// Keeps the contents of tags 0x4033 and 0x4059 as members. A test alters them with Put or
// directly, then calls Read, which builds a new still from their present state.
class MakerNoteCalibration : public ClipTest {
 protected:
  // Each word holds its own offset, apart from the check value.
  MakerNoteCalibration() {
    for (size_t offset = 0; offset < m_stored.size(); offset += 4) Put(offset, offset);
    // The check value is the sum of the words at 36, 40 and 44, which hold their own offsets: 120.
    // A test that changes one of those three must change this word too, or the tag is refused.
    Put(32, 36 + 40 + 44);
  }

  // Takes 64 bits so that negative numbers, unsigned words such as 0x80000000 and the bit patterns
  // of floats all pass through one parameter. The four bytes must lie within m_stored, because the
  // copy does not enlarge it.
  void Put(size_t offset, int64_t word) {
    std::ranges::copy(clip_maker::ByteWriter().U32(word).Take(), m_stored.begin() + offset);
  }

  // Gives the record only when the parser accepts the tags. The expectations inside run on every
  // call, so each accepted or refused case also checks how the record is left.
  std::optional<OPTRA_T> Read() {
    ClipDraft draft("--format srgb");
    draft.tags.makerNote.Undefined(0x4033, m_stored).Longs(0x4059, m_geometry);
    const auto parser = CreateJQVParser(Save(draft));
    OPTRA_T record = DirtyRecord();
    const bool valid = parser->GetLensCalibration(&record);
    // Without a record to fill, the call still answers whether the calibration is valid.
    EXPECT_EQ(parser->GetLensCalibration(nullptr), valid);
    EXPECT_EQ(record.projection_FOV, 0);
    // The record was dirty before the call, so a width of 0 proves that a refusal clears this
    // field instead of leaving it. An accepted record gets the 640 pixels of the draft's picture.
    EXPECT_EQ(record.PIX_input_width, valid ? 640 : 0);
    return valid ? std::optional(record) : std::nullopt;
  }

  Bytes m_stored = Bytes(320);
  // Elements 2 to 5 arrive as AOV_input_width, AOV_input_height, camera_roll and camera_psi. The
  // first two must not be zero.
  std::vector<uint32_t> m_geometry = {0, 0, 36'000'000, 20'250'000, 3550, 80};
};

TEST_F(MakerNoteCalibration, WordsReachTheirFields) {
  // Negating the offset keeps the word recognisable and shows that it is read as signed; 244 is
  // treated the same way below.
  Put(104, -104);
  Put(124, std::bit_cast<uint32_t>(1.5f));
  Put(144, std::bit_cast<uint32_t>(-0.25f));
  // Only the top bit is set, and the value is expected back as positive 0x80000000, not as a
  // negative number.
  Put(216, 0x80000000);
  Put(244, -244);
  // A tag longer than 320 bytes is still accepted, and its extra bytes must not disturb the
  // fields.
  m_stored.resize(400, 0xFF);
  const OPTRA_T r = Read().value();

  EXPECT_THAT(std::tie(r.PIX_input_height, r.AOV_input_width, r.AOV_input_height, r.camera_roll,
                       r.camera_psi),
              FieldsAre(360, 36e6, 20.25e6, 3550, 80));
  EXPECT_THAT(std::tie(r.left_img_c_center_X, r.left_img_c_center_Y, r.right_img_c_center_X,
                       r.right_img_c_center_Y),
              FieldsAre(96, 100, -104, 108));
  // The baseline is scaled by 1e-9, so word 120 becomes 120e-9. The two coefficients are the bits
  // of 32-bit floats, not whole numbers.
  EXPECT_THAT(
      std::tie(r.img_c_diameter, r.FOV, r.baseline, r.distortion_coeff1, r.distortion_coeff6),
      FieldsAre(112, 116, 120e-9, 1.5, -0.25));
  EXPECT_THAT(std::tie(r.left_eye_x0, r.left_eye_y0, r.right_eye_x0, r.right_eye_y0),
              FieldsAre(176, 180, 184, 188));
  EXPECT_THAT(std::tie(r.left_eye_roll, r.left_eye_psi, r.left_eye_lambda, r.right_eye_roll,
                       r.right_eye_psi, r.right_eye_lambda),
              FieldsAre(192, 196, 200, 204, 208, 212));
  EXPECT_THAT(std::tie(r.left_eye_magnify_v, r.left_eye_magnify_h, r.right_eye_magnify_v,
                       r.right_eye_magnify_h),
              FieldsAre(0x80000000, 220, 224, 228));
  EXPECT_THAT(
      std::tie(r.left_eye_shift_x, r.left_eye_shift_y, r.right_eye_shift_x, r.right_eye_shift_y),
      FieldsAre(232, 236, 240, -244));
}

// The limits themselves are valid: 1,000,000 either way for offsets and 5000 for angles, with one
// more refused. The check sum is taken modulo 2^32: 0x7FFFFFFF + 40 + 44 gives 0x80000053. A check
// value of 0 is refused even where the sum agrees, as in -84 + 40 + 44.
TEST_F(MakerNoteCalibration, ImplausibleWordsAreRefused) {
  const struct {
    const char* what;
    std::vector<std::pair<size_t, int64_t>> words;
    bool valid;
  } cases[] = {
      {"wrong check value", {{32, 121}}, false},
      {"check value 0", {{32, 0}, {36, -84}}, false},
      {"sum that wraps", {{32, 0x80000053}, {36, 0x7FFFFFFF}}, true},
      {"values at their limits",
       {{176, 1'000'000}, {188, -1'000'000}, {192, 5000}, {212, -5000}},
       true},
      {"first offset", {{176, 1'000'001}}, false},
      {"last offset", {{188, INT32_MIN}}, false},
      {"first angle", {{192, 5001}}, false},
      {"last angle", {{212, -5001}}, false},
      {"diameter 0", {{112, 0}}, false},
      {"negative diameter", {{112, -1}}, false},
      {"angle of view 0", {{116, 0}}, false},
      {"negative angle of view", {{116, -190'000}}, false},
      {"coefficient that is no number", {{124, std::bit_cast<uint32_t>(NAN)}}, false},
      {"infinite coefficient", {{144, std::bit_cast<uint32_t>(-INFINITY)}}, false},
  };
  const Bytes sound = m_stored;
  for (const auto& row : cases) {
    // Starting again from the sound words keeps one row's damage out of the next.
    m_stored = sound;
    for (const auto& [offset, word] : row.words) Put(offset, word);
    EXPECT_EQ(Read().has_value(), row.valid) << row.what;
  }
}

TEST_F(MakerNoteCalibration, IncompleteTagsAreRefused) {
  const std::vector<uint32_t> sound = m_geometry;
  // The first two leave one side of the sensor area at zero; the third has both sides but only
  // five of the six elements.
  for (const auto& geometry :
       {LongTag(6, {{2, 1}}), LongTag(6, {{3, 1}}), LongTag(5, {{2, 1}, {3, 1}})}) {
    m_geometry = geometry;
    EXPECT_FALSE(Read());
  }
  // With the geometry sound again, the next refusal can only come from the stored words, now 319
  // bytes and so one short.
  m_geometry = sound;
  m_stored.pop_back();
  EXPECT_FALSE(Read());
}

// Nanometres from a circle's centre to where a ray at that many 1/1000 degree off axis lands.
double ImageRadius(const OPTRA_T& lens, double angle) {
  // The distortion is a polynomial in percent without a constant term, taken over the angle as a
  // fraction of 90 degrees. The first coefficient goes with power 1.
  double percent = 0;
  for (size_t i = 0; i < kDistortionFields.size(); ++i) {
    percent += lens.*kDistortionFields[i] * std::pow(angle / 90'000, i + 1);
  }
  // Without distortion the radius grows evenly with the angle, and half the angle of view lands at
  // half the diameter, on the edge of the circle.
  return (1 + percent / 100) * angle * lens.img_c_diameter / lens.FOV;
}

void ExpectSoundGeometry(const OPTRA_T& lens, bool dual) {
  EXPECT_NEAR(lens.AOV_input_width / lens.PIX_input_width,
              lens.AOV_input_height / lens.PIX_input_height, 0.01)
      << "square pixels";
  const double radius = ImageRadius(lens, lens.FOV / 2);
  // The distortion may shift the edge of the circle by no more than 0.02 percent of its diameter.
  EXPECT_NEAR(radius / lens.img_c_diameter, 0.5, 0.0002);
  EXPECT_LT(radius, lens.AOV_input_height / 2);
  // Centres are measured from the middle of the sensor area, so its edge lies at half the width.
  EXPECT_LT(lens.left_img_c_center_X + radius, lens.AOV_input_width / 2);
  EXPECT_EQ(lens.left_img_c_center_X, -lens.right_img_c_center_X);
  // With two lenses, a centre farther out than the radius keeps each circle on its own half. A
  // single lens sits exactly in the middle.
  EXPECT_TRUE(dual ? lens.left_img_c_center_X > radius : lens.left_img_c_center_X == 0);
  // The engine looks up to four degrees beyond the circle.
  for (double angle = 1000; angle <= lens.FOV / 2 + 4000; angle += 1000) {
    // The radius must keep growing with the angle; otherwise two angles would land on the same
    // spot and the mapping could not be reversed.
    ASSERT_GT(ImageRadius(lens, angle), ImageRadius(lens, angle - 1000));
  }
}

TEST(DefaultCalibration, CirclesLieInsideEveryListedPicture) {
  const auto check = [](const CameraLensPair& pair, const SensorAreaRow& row, uint32_t rate) {
    SCOPED_TRACE(testing::Message() << std::hex << pair.model << std::dec << " lens "
                                    << static_cast<int>(pair.lensType) << " width " << row.width);
    const RecordingFormat format = {
        pair.model, pair.lensType, row.width, row.height, row.formatClass, 1, rate};
    const bool dual = pair.lensType != LensType::kSingle;
    // A dual lens has no index, so its loop runs once. For a single lens, steps of 7 try ten
    // indices and meet both ends, 0 and 63.
    for (uint16_t index = 0; index < (dual ? 1 : 64); index += 7) {
      OPTRA_T lens{};
      // Just one of the two functions serves a given lens: this one the dual lenses, the indexed
      // one the single lens. A row with an area width of 0 is refused by both. A failed ASSERT
      // leaves only the lambda, so the remaining rows are still checked.
      ASSERT_EQ(FillDefaultCalibParam(lens, format), dual && row.areaWidth != 0);
      ASSERT_EQ(FillIndexedCalibParam(lens, format, index), !dual && row.areaWidth != 0);
      if (row.areaWidth != 0) ExpectSoundGeometry(lens, dual);
    }
  };
  for (const auto& [pair, table] : CameraLensPairTable) {
    for (const SensorAreaRow& row : SensorAreaTables.at(table)) check(pair, row, 30);
  }
  for (const auto& [row, rateClass] : RateSensorAreaTable) {
    // Picks a rate that falls in the row's class, since the lookup goes by the rate and would
    // otherwise miss the row under test.
    const uint32_t rate = rateClass == FrameRateClass::kUpTo120  ? 120
                          : rateClass == FrameRateClass::kUpTo60 ? 60
                                                                 : 30;
    check({RateTableModelId, LensType::kDualWide}, row, rate);
    check({RateTableModelId, LensType::kSingle}, row, rate);
  }
}

TEST(DefaultCalibration, WritesTheLensAndLeavesTheSettings) {
  OPTRA_T r = DirtyRecord();
  ASSERT_TRUE(FillDefaultCalibParam(
      r, {kCameraOne, LensType::kDualScreen, 640, 360, CaptureFormatClass::kStill}));
  EXPECT_STREQ(r.format_version, "2.31");
  EXPECT_THAT(
      std::tie(r.circle_or_square, r.projection_FOV, r.screen_size_Y, r.right_eye_magnify_h),
      FieldsAre(1, r.FOV, r.screen_size_X, 16384));
  // These zeros were written, because the record was dirty beforehand.
  EXPECT_THAT(std::tie(r.output_width, r.alpha, r.right_eye_y0, r.camera_roll, r.is_roll,
                       r.projection_roll),
              FieldsAre(0, 0, 0, 0, 0, 0));
  const OPTRA_T dirty = DirtyRecord();
  EXPECT_THAT(std::tie(r.lens_mask, r.tf_mode, r.m_camera_psi, r.pixel_pitch),
              FieldsAre(dirty.lens_mask, dirty.tf_mode, dirty.m_camera_psi, dirty.pixel_pitch));

  // One record goes through all three calls. The single lens changes nothing, the screen lens sets
  // its screen distance but not the angle of view, and the wide lens then sets the shape and the
  // distance to zero.
  OPTRA_T completed = DirtyRecord();
  ApplyLensTypeParams(completed, LensType::kSingle);
  EXPECT_TRUE(IsUntouched(completed));
  ApplyLensTypeParams(completed, LensType::kDualScreen);
  EXPECT_THAT(std::tie(completed.FOV, completed.screen_dist), FieldsAre(dirty.FOV, r.screen_dist));
  ApplyLensTypeParams(completed, LensType::kDualWide);
  EXPECT_THAT(std::tie(completed.circle_or_square, completed.screen_dist), FieldsAre(0, 0));
}

using DefaultCalibrationOfAClip = ClipTest;

TEST_F(DefaultCalibrationOfAClip, FollowsItsLensPictureAndIndex) {
  OPTRA_T r{};
  ASSERT_TRUE(MakeDefaultCalibParam(FixturePath("misaligned.jpg"), r));
  EXPECT_THAT(
      std::tie(r.PIX_input_width, r.PIX_input_height, r.AOV_input_width, r.AOV_input_height),
      FieldsAre(1920, 1080, 36e6, 20.25e6));

  ClipDraft fast;
  fast.SetCamera(kRateCamera);
  // Element 20 stays 1001, so the capture rate becomes 60000 / 1001, about 59.94, while the video
  // track is unchanged.
  fast.recording[19] = 60000;
  ASSERT_TRUE(MakeDefaultCalibParam(Save(fast), r));
  EXPECT_EQ(r.AOV_input_width, 35.52e6) << "by the capture rate, not the track's";

  for (const uint16_t index : {0, 63}) {
    ASSERT_TRUE(MakeDefaultCalibParamIndexed(FixturePath("single.mp4"), index, r));
    // The tables are read from their far end: index 0 takes element 63, and index 63 takes element
    // 0.
    EXPECT_EQ(r.img_c_diameter, IndexedLensTables.diameter[63 - index]);
    EXPECT_EQ(r.distortion_coeff3, IndexedLensTables.coefficients[2][63 - index]);
  }
}

TEST_F(DefaultCalibrationOfAClip, FailsWithoutWriting) {
  ClipDraft soundOnly;
  soundOnly.movie.tracks = {PcmTrack("twos", 2, 16)};
  OPTRA_T record = DirtyRecord();
  // The tables have 64 entries, so 64 is the first index beyond them.
  EXPECT_FALSE(MakeDefaultCalibParamIndexed(FixturePath("single.mp4"), 64, record));
  EXPECT_FALSE(MakeDefaultCalibParamIndexed(FixturePath("single.mp4"), 0xFFFF, record));
  EXPECT_FALSE(MakeDefaultCalibParamIndexed(FixturePath("srgb.jpg"), 0, record));
  for (const std::u16string& path :
       {FixturePath("single.mp4"), FixturePath("unpaired.mp4"), Save(soundOnly),
        m_folder.PathOf(u"missing.mp4"), std::u16string(u"a.mov")}) {
    EXPECT_FALSE(MakeDefaultCalibParam(path, record));
  }
  // The same record went through all the failed calls, so this one comparison covers each of them.
  EXPECT_TRUE(IsUntouched(record));
}

}  // namespace
}  // namespace vyr::test
