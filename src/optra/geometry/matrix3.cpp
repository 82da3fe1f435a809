/*
 * Builds rotations about the three axes and multiplies them into the two orders of roll, tilt and
 * pan that the geometry needs. Matrices are stored row by row, so element (row, column) is at 3 *
 * row + column.
 */
#include "optra/geometry/matrix3.h"

#include <cmath>

namespace vyr {
namespace {

// A positive angle turns y towards z: at 90 degrees (0, 1, 0) becomes (0, 0, 1).
Matrix3x3 AboutX(double degrees) {
  const double c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
  return {1, 0, 0, 0, c, -s, 0, s, c};
}

Matrix3x3 AboutY(double degrees) {
  const double c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
  return {c, 0, s, 0, 1, 0, -s, 0, c};
}

Matrix3x3 AboutZ(double degrees) {
  const double c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
  return {c, -s, 0, s, c, 0, 0, 0, 1};
}

}  // namespace

Matrix3x3 MultiplyMatrix3x3(const Matrix3x3& a, const Matrix3x3& b) {
  Matrix3x3 product{};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      for (int k = 0; k < 3; ++k) product[3 * row + column] += a[3 * row + k] * b[3 * k + column];
    }
  }
  return product;
}

Matrix3x3 MakeRotationMatrix(double roll, double tilt, double pan) {
  return MultiplyMatrix3x3(MultiplyMatrix3x3(AboutZ(roll), AboutX(tilt)), AboutY(pan));
}

// The factors stand in the reverse order of MakeRotationMatrix. With the same angles this is not
// its inverse; that would need the angles negated too.
Matrix3x3 MakeManualRotationMatrix(double roll, double tilt, double pan) {
  return MultiplyMatrix3x3(MultiplyMatrix3x3(AboutY(pan), AboutX(tilt)), AboutZ(roll));
}

}  // namespace vyr
