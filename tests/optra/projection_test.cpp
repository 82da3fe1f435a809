/*
 * Checks where output pixels look in the source, for the projection models as well as the
 * pass-through functions. CrookedRecord makes a lens record without symmetry, ModelOf turns it
 * into a transformer, and ExpectTextbookPoints compares that transformer pixel by pixel with a
 * separate implementation. The row projector is then held to the single-point projector at both
 * SIMD levels. The remaining tests use chosen points: the optical axis, records that yield no
 * usable numbers, and the edges of the pass-through pictures.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "optra/geometry/derive_geometry.h"
#include "optra/projection/pass_through.h"
#include "optra/projection/projection_models.h"
#include "platform/system.h"
#include "tests/optra/engine_support.h"
#include "tests/optra/textbook_projection.h"

namespace vyr::test {
namespace {

// Nothing in it is symmetric. The two bits of `variant` switch the masks on and turn the camera
// over; the narrow lenses put the edge of the lens inside the perspective outputs.
OPTRA_T CrookedRecord(int model, int variant) {
  OPTRA_T r = IdealRecord(LensType::kDualWide, {4000, 2000});
  r.tf_mode = model;
  // Variants 2 and 3 get an odd width, 123, so the two eyes cannot have equal numbers of columns.
  r.output_width = 122 + variant / 2;
  r.output_height = 61;
  r.FOV = model == 0 || model == 3 ? 185'000 : 110'000;
  r.lens_mask = r.shade_mask = variant & 1;
  r.circle_or_square = variant >> 1;
  r.mask_shrink_angle = 1500;
  // Tenths of a degree: 174 degrees turns the camera nearly upside down, 4.2 leaves it nearly
  // upright.
  r.camera_roll = r.m_camera_roll = variant & 2 ? 1740 : 42;
  r.m_camera_psi = -65;
  // Seeded by the model alone, so its four variants share the same offsets and a failure can be
  // repeated. The values depend on the order of the calls below; inserting a field changes those
  // after it.
  std::mt19937 random(model);
  const auto scatter = [&](double reach, std::initializer_list<double*> fields) {
    for (double* field : fields) *field += std::uniform_real_distribution(-reach, reach)(random);
  };
  scatter(5000, {&r.left_eye_lambda, &r.left_eye_psi, &r.left_eye_roll, &r.right_eye_lambda,
                 &r.right_eye_psi, &r.right_eye_roll, &r.m_left_eye_lambda, &r.m_left_eye_psi,
                 &r.m_left_eye_roll});
  scatter(3e5, {&r.left_eye_x0, &r.left_eye_y0, &r.right_eye_x0, &r.right_eye_y0, &r.m_left_eye_x0,
                &r.m_left_eye_y0, &r.m_right_eye_x0, &r.m_right_eye_y0, &r.left_img_c_center_Y,
                &r.right_img_c_center_Y});
  scatter(400, {&r.left_eye_magnify_v, &r.left_eye_magnify_h, &r.right_eye_magnify_v,
                &r.right_eye_magnify_h});
  for (const auto field : kDistortionFields) scatter(2, {&(r.*field)});
  return r;
}

// The result is used without a null check, so tf_mode must be an id that has a model. SetParams
// comes before any projection, and the model then keeps its parameters while the tests change
// their own record.
std::unique_ptr<KroOptraCoordTransformer> ModelOf(const OPTRA_T& record) {
  auto model = CreateCoordTransformer(EProjection{record.tf_mode});
  model->SetParams(record);
  return model;
}

// Counts the pixels that are black, faded and whole.
void ExpectTextbookPoints(const KroOptraCoordTransformer& model, OPTRA_T record, int (&kinds)[3]) {
  // The textbook form reads derived fields, so they are filled in here, in this function's own
  // copy of the record.
  DeriveOptraGeometry(record);
  for (int row = 0; row < record.output_height; ++row) {
    for (int column = 0; column < record.output_width; ++column) {
      const SourcePoint expected = TextbookProjection(record, column, row);
      SourcePoint point;
      model.Transform(point, column, row);
      // An ASSERT in a helper leaves only the helper. The calling test goes on with its next
      // variant.
      ASSERT_NEAR(point.x, expected.x, 1e-6) << column << ", " << row;
      ASSERT_NEAR(point.y, expected.y, 1e-6) << column << ", " << row;
      ASSERT_NEAR(point.weight, expected.weight, 1e-8) << column << ", " << row;
      // The two comparisons add up to the index: weight 0 gives 0, 0.4 gives 1 and 1 gives 2.
      ++kinds[(point.weight > 0) + (point.weight == 1)];
    }
  }
}

class EveryModel : public testing::TestWithParam<int> {};
// Range leaves out its end, so the models are 0 to 5.
INSTANTIATE_TEST_SUITE_P(Projection, EveryModel, testing::Range(0, 6));

TEST_P(EveryModel, AgreesWithTheTextbookForm) {
  int kinds[3] = {};
  for (int variant = 0; variant < 4; ++variant) {
    SCOPED_TRACE(variant);
    OPTRA_T record = CrookedRecord(GetParam(), variant);
    const auto model = ModelOf(record);
    ExpectTextbookPoints(*model, record, kinds);

    // The angles change on the finished model without a second SetParams. The same values go into
    // the record by hand, the first triple as is_* and the second as mask_*, so that the textbook
    // form sees the same view.
    model->SetRotationAngles({30'000, -8000, 2000}, {24'000, 3000, -1000});
    std::tie(record.is_lambda, record.is_psi, record.is_roll) = std::tuple(30'000, -8000, 2000);
    std::tie(record.mask_pan, record.mask_tilt, record.mask_roll) = std::tuple(24'000, 3000, -1000);
    ExpectTextbookPoints(*model, record, kinds);
  }
  // Over eight passes, black, faded and whole pixels must each turn up more than 100 times;
  // otherwise the agreement could rest on black pixels alone.
  EXPECT_GT(std::ranges::min(kinds), 100);
}

TEST_P(EveryModel, GivesTheSamePointsByRowsOnEveryProcessor) {
  for (const ESimdLevel simd : {ESimdLevel::kScalar, ESimdLevel::kAvx2}) {
    if (simd == ESimdLevel::kAvx2 && !platform::HasAvx2()) continue;
    // Variant 3 has masks, the turned camera and 123 columns. That is 15 groups of eight and 3
    // left over, so the end of a row is covered too.
    const OPTRA_T record = CrookedRecord(GetParam(), 3);
    const auto model = ModelOf(record);
    const ModelProjector projector(*model, simd);
    std::vector<float> storage(PointRow::StorageSize(record.output_width));
    const PointRow points = PointRow::In(storage.data(), record.output_width);
    for (int row = 0; row < record.output_height; ++row) {
      projector.ProjectRow(row, points);
      for (int column = 0; column < record.output_width; ++column) {
        const SourcePoint inRow = points.Get(column);
        // The single point goes through the same float storage before the comparison. Otherwise
        // its doubles would differ from the row's values by rounding alone, and the test asks for
        // exact equality.
        points.Set(column, projector.ProjectPoint(column, row));
        ASSERT_EQ(inRow, points.Get(column)) << column << ", " << row;
      }
    }
  }
}

// Along and against the axis is where an arccosine's argument would pass 1.
TEST(Projection, TheOpticalAxisMeetsTheCircleCentreUnderAnyRoll) {
  OPTRA_T record = IdealRecord(LensType::kSingle, {300, 200});
  record.tf_mode = static_cast<int>(EProjection::kSingleEquirect);
  record.output_width = record.output_height = 9;
  for (int angle = -5000; angle <= 5000; angle += 37) {
    // The two psi values cancel, so the roll is all that remains. Pixel (4, 4) is the middle of
    // the 9 by 9 output and must stay at the middle of the 300 by 200 source.
    record.left_eye_roll = record.left_eye_psi = angle;
    record.m_left_eye_psi = -angle;
    SourcePoint point;
    ASSERT_EQ(TransformByProjectionId(record, point, 4, 4), EOptraResult::kHasSource);
    ASSERT_LT(std::hypot(point.x - 150, point.y - 100), 1e-9) << angle;
  }
}

TEST(Projection, ARecordThatGivesNoNumbersHasNoSource) {
  const std::pair<double OPTRA_T::*, double> faults[] = {{&OPTRA_T::AOV_input_width, 0},
                                                         {&OPTRA_T::FOV, 0},
                                                         {&OPTRA_T::distortion_coeff3, NAN},
                                                         {&OPTRA_T::left_eye_psi, NAN},
                                                         {&OPTRA_T::img_c_diameter, INFINITY}};
  for (const auto& [field, value] : faults) {
    OPTRA_T record = CrookedRecord(0, 0);
    record.*field = value;
    SourcePoint point;
    // Column 30 and row 30 are the middle of the 61 by 61 left half, away from the edges where a
    // missing source would be ordinary.
    EXPECT_FALSE(ModelOf(record)->Transform(point, 30, 30));
    EXPECT_EQ(point.weight, 0);
  }
  // No model has id 6. Only the weight is cleared then; the coordinates keep what the caller put
  // in.
  SourcePoint point = {7, 8, 1};
  EXPECT_EQ(TransformByProjectionId(CrookedRecord(6, 0), point, 30, 30), EOptraResult::kNoSource);
  EXPECT_EQ(point, (SourcePoint{7, 8, 0}));
}

TEST(Projection, PassThroughsFitThePictureAndExchangeItsHalves) {
  const struct {
    ProjectionFunction function;
    PictureSize source, output;
    double circleOffset;  // Pixels from the middle.
    int column, row;
    SourcePoint expected;
  } cases[] = {
      {PassThroughSingle, {4000, 3000}, {1000, 1000}, 0, 10, 124, {}},
      {PassThroughSingle, {4000, 3000}, {1000, 1000}, 0, 10, 125, {40, 0, 1}},
      {PassThroughSingle, {4000, 3000}, {1000, 1000}, 0, 10, 875, {}},
      {PassThroughSingle, {300, 300}, {201, 100}, 0, 49, 5, {}},
      {PassThroughSingle, {300, 300}, {201, 100}, 0, 51, 5, {3, 15, 1}},
      {PassThroughDual, {400, 200}, {200, 100}, 100, 10, 5, {220, 10, 1}},
      {PassThroughDual, {400, 200}, {200, 100}, 100, 110, 5, {20, 10, 1}},
      {PassThroughDual, {400, 160}, {200, 80}, 90, 5, 5, {}},
      {PassThroughDual, {400, 160}, {200, 80}, 90, 15, 5, {210, 10, 1}},
      // The right eye's circle is cut off by the picture's edge.
      {PassThroughDual, {400, 200}, {200, 100}, 110, 10, 5, {230, 10, 1}},
      {PassThroughDual, {400, 200}, {200, 100}, 110, 102, 5, {}},
  };
  for (const auto& c : cases) {
    OPTRA_T record = IdealRecord(LensType::kDualWide, c.source);
    record.left_img_c_center_X = c.circleOffset * kTestPitch;
    record.right_img_c_center_X = -record.left_img_c_center_X;
    record.output_width = c.output.width;
    record.output_height = c.output.height;
    EXPECT_EQ(FunctionProjector(record, c.function).ProjectPoint(c.column, c.row), c.expected)
        << "case " << &c - cases;
  }
}

}  // namespace
}  // namespace vyr::test
