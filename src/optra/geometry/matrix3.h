// Rotations of viewing directions: x to the right, y up, the optical axis along -z.
#pragma once

#include <numbers>

#include "clipinfo/optra_record.h"

namespace vyr {

constexpr double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

Matrix3x3 MultiplyMatrix3x3(const Matrix3x3& a, const Matrix3x3& b);

// Rz(roll) x Rx(tilt) x Ry(pan), in degrees.
Matrix3x3 MakeRotationMatrix(double roll, double tilt, double pan);

// Ry(pan) x Rx(tilt) x Rz(roll), in degrees.
Matrix3x3 MakeManualRotationMatrix(double roll, double tilt, double pan);

}  // namespace vyr
