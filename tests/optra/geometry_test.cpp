/*
 * Checks the numbers the engine derives from an OPTRA_T before it renders: how rotation angles
 * compose, which lengths and limit angles DeriveOptraGeometry writes back into the record, and
 * which ranges ValidateOptraParam accepts. Most tests set a few fields, derive in place and read
 * the results from the same record.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "optra/geometry/derive_geometry.h"
#include "optra/geometry/matrix3.h"
#include "optra/geometry/parallax_values.h"
#include "tests/optra/engine_support.h"

namespace vyr::test {
namespace {

auto IsNear(const Matrix3x3& expected) {
  return testing::Pointwise(testing::DoubleNear(1e-12), expected);
}

TEST(Geometry, RotationsApplyTheirFactorsInOppositeOrders) {
  EXPECT_THAT(MakeRotationMatrix(90, 90, 0), IsNear({0, 0, 1, 1, 0, 0, 0, 1, 0}));
  EXPECT_THAT(MakeManualRotationMatrix(90, 90, 0), IsNear({0, -1, 0, 0, 0, -1, 1, 0, 0}));
  EXPECT_THAT(MakeRotationMatrix(0, 90, 90), IsNear({0, 0, 1, 1, 0, 0, 0, 1, 0}));
  EXPECT_THAT(MakeManualRotationMatrix(0, 90, 90), IsNear({0, 1, 0, 0, 0, -1, -1, 0, 0}));
}

TEST(Geometry, DerivesLengthsAndLimits) {
  OPTRA_T r = IdealRecord(LensType::kDualWide, {380, 190});
  r.mask_shrink_angle = 6000;
  // Moving one of the two centres by 8 pitches moves their midpoint by half as much, from 190 to
  // 194.
  r.right_img_c_center_X += 8 * kTestPitch;
  DeriveOptraGeometry(r);
  EXPECT_DOUBLE_EQ(r.radius_90, 90);
  EXPECT_DOUBLE_EQ(r.circles_mid_x, 194);
  EXPECT_DOUBLE_EQ(r.shade_inner_rad, Radians(90));
  EXPECT_DOUBLE_EQ(r.shade_outer_rad, Radians(92));
  EXPECT_DOUBLE_EQ(r.view_limit_rad, Radians(99));
  EXPECT_DOUBLE_EQ(r.projection_inner_rad, Radians(48));
  EXPECT_DOUBLE_EQ(r.screen_half_diagonal, 900 * std::sqrt(2));
}

TEST(Geometry, OutputRadiusSpansTheEyeOrItsDiagonal) {
  // Odd pixels are dropped: width 1001 gives 1001 / 4 = 250 for one eye of two and 1001 / 2 = 500
  // for a single eye. With filled corners, 601 / 4 = 150 and 400 / 2 = 200 give the diagonal 250.
  const struct {
    int model, fillsCorners, width, height;
    double radius;
  } cases[] = {
      {0, 0, 1001, 9, 250}, {4, 0, 1001, 9, 500}, {0, 1, 601, 400, 250}, {4, 1, 300, 400, 250}};
  for (const auto& c : cases) {
    OPTRA_T r{};
    r.tf_mode = c.model;
    r.circle_or_square = c.fillsCorners;
    r.output_width = c.width;
    r.output_height = c.height;
    DeriveOptraGeometry(r);
    EXPECT_DOUBLE_EQ(r.output_radius, c.radius) << c.width;
  }
}

TEST(Geometry, TheMeasuredRollDecidesWhetherTheCameraHangsUpsideDown) {
  // Rolls count in tenths of a degree. The inverted range leaves out 900 but takes in 2700.
  for (const auto& [roll, sign] : {std::pair{0, 1}, {900, 1}, {901, -1}, {2700, -1}, {2701, 1}}) {
    OPTRA_T r{};
    r.camera_roll = roll;
    r.m_left_eye_psi = 5000;
    r.m_left_eye_lambda = 7000;
    r.m_left_eye_roll = 9000;
    DeriveOptraGeometry(r);
    EXPECT_EQ(r.level_sign, sign) << roll;
    // The sign turns psi and lambda round but leaves the eye's roll alone.
    EXPECT_THAT(r.left_eye_rotation, IsNear(MakeManualRotationMatrix(9, sign * 5, sign * 7)));
  }
}

TEST(Geometry, ValidationHoldsEveryOffsetAndAngleToItsLimit) {
  const std::pair<double OPTRA_T::*, double> limits[] = {
      {&OPTRA_T::left_eye_x0, 1e6},      {&OPTRA_T::left_eye_y0, 1e6},
      {&OPTRA_T::right_eye_x0, 1e6},     {&OPTRA_T::right_eye_y0, 1e6},
      {&OPTRA_T::left_eye_lambda, 5000}, {&OPTRA_T::right_eye_lambda, 5000},
      {&OPTRA_T::left_eye_psi, 5000},    {&OPTRA_T::right_eye_psi, 5000},
      {&OPTRA_T::left_eye_roll, 5000},   {&OPTRA_T::right_eye_roll, 5000}};
  for (const auto& [field, limit] : limits) {
    // The limits are inclusive on both sides. NaN equals no limit, so the check below expects it
    // to be refused.
    for (const double value : {limit, -limit, limit + 0.5, -limit - 0.5, std::nan("")}) {
      OPTRA_T record{};
      record.*field = value;
      EXPECT_EQ(ValidateOptraParam(record), std::abs(value) == limit) << value;
    }
  }
}

}  // namespace
}  // namespace vyr::test
