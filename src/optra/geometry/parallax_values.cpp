/*
 * Copies the measured eye offsets and angles between a calibration record and a
 * ParallaxCalibParam, and checks them against their limits. One table of member pointers drives
 * reading, writing and checking, so the three cover the same fields.
 */
#include "optra/geometry/parallax_values.h"

#include <algorithm>
#include <cmath>

namespace vyr {
namespace {

// Ties a measured value to its field in the record and to the largest magnitude allowed for it.
struct ParallaxField {
  double ParallaxCalibParam::*value;
  double OPTRA_T::*field;
  double limit;
};

constexpr ParallaxField kParallaxFields[] = {
    {&ParallaxCalibParam::left_eye_x0, &OPTRA_T::left_eye_x0, kMaxEyeOffset},
    {&ParallaxCalibParam::left_eye_y0, &OPTRA_T::left_eye_y0, kMaxEyeOffset},
    {&ParallaxCalibParam::right_eye_x0, &OPTRA_T::right_eye_x0, kMaxEyeOffset},
    {&ParallaxCalibParam::right_eye_y0, &OPTRA_T::right_eye_y0, kMaxEyeOffset},
    {&ParallaxCalibParam::left_eye_lambda, &OPTRA_T::left_eye_lambda, kMaxEyeAngle},
    {&ParallaxCalibParam::left_eye_psi, &OPTRA_T::left_eye_psi, kMaxEyeAngle},
    {&ParallaxCalibParam::right_eye_lambda, &OPTRA_T::right_eye_lambda, kMaxEyeAngle},
    {&ParallaxCalibParam::right_eye_psi, &OPTRA_T::right_eye_psi, kMaxEyeAngle},
};

}  // namespace

ParallaxCalibParam GetParallaxValues(const OPTRA_T& record) {
  ParallaxCalibParam values;
  for (const ParallaxField& row : kParallaxFields) values.*row.value = record.*row.field;
  return values;
}

// Writes without checking the limits, and touches stored fields only: the matrices derived from
// them stay old until DeriveOptraGeometry runs.
void SetParallaxValues(OPTRA_T& record, const ParallaxCalibParam& values) {
  for (const ParallaxField& row : kParallaxFields) record.*row.field = values.*row.value;
}

bool ValidateParallaxValues(const ParallaxCalibParam& values) {
  return std::ranges::all_of(kParallaxFields, [&values](const ParallaxField& row) {
    // The limit itself passes. A comparison with NaN is false, so the test must ask for what is
    // allowed, not for what is too large.
    return std::abs(values.*row.value) <= row.limit;
  });
}

// The table has no row for the eyes' roll, so the two are checked here.
bool ValidateOptraParam(const OPTRA_T& record) {
  return ValidateParallaxValues(GetParallaxValues(record)) &&
         std::abs(record.left_eye_roll) <= kMaxEyeAngle &&
         std::abs(record.right_eye_roll) <= kMaxEyeAngle;
}

}  // namespace vyr
