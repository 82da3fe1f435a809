#include "optra/geometry/parallax_values.h"

#include <algorithm>
#include <cmath>

namespace vyr {
namespace {

constexpr double kMaxOffset = 1'000'000;  // Nanometres.
constexpr double kMaxAngle = 5000;        // 1/1000 degree.

struct ParallaxField {
  double ParallaxCalibParam::*value;
  double OPTRA_T::*field;
  double limit;
};

constexpr ParallaxField kParallaxFields[] = {
    {&ParallaxCalibParam::left_eye_x0, &OPTRA_T::left_eye_x0, kMaxOffset},
    {&ParallaxCalibParam::left_eye_y0, &OPTRA_T::left_eye_y0, kMaxOffset},
    {&ParallaxCalibParam::right_eye_x0, &OPTRA_T::right_eye_x0, kMaxOffset},
    {&ParallaxCalibParam::right_eye_y0, &OPTRA_T::right_eye_y0, kMaxOffset},
    {&ParallaxCalibParam::left_eye_lambda, &OPTRA_T::left_eye_lambda, kMaxAngle},
    {&ParallaxCalibParam::left_eye_psi, &OPTRA_T::left_eye_psi, kMaxAngle},
    {&ParallaxCalibParam::right_eye_lambda, &OPTRA_T::right_eye_lambda, kMaxAngle},
    {&ParallaxCalibParam::right_eye_psi, &OPTRA_T::right_eye_psi, kMaxAngle},
};

}  // namespace

ParallaxCalibParam GetParallaxValues(const OPTRA_T& record) {
  ParallaxCalibParam values;
  for (const ParallaxField& row : kParallaxFields) values.*row.value = record.*row.field;
  return values;
}

void SetParallaxValues(OPTRA_T& record, const ParallaxCalibParam& values) {
  for (const ParallaxField& row : kParallaxFields) record.*row.field = values.*row.value;
}

bool ValidateParallaxValues(const ParallaxCalibParam& values) {
  return std::ranges::all_of(kParallaxFields, [&values](const ParallaxField& row) {
    return std::abs(values.*row.value) <= row.limit;
  });
}

bool ValidateOptraParam(const OPTRA_T& record) {
  return ValidateParallaxValues(GetParallaxValues(record)) &&
         std::abs(record.left_eye_roll) <= kMaxAngle &&
         std::abs(record.right_eye_roll) <= kMaxAngle;
}

}  // namespace vyr
