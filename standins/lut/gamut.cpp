/*
 * Works out the matrices that take linear RGB of a source gamut to linear BT.709 RGB. Each set of
 * primaries becomes a matrix to XYZ, and the inverse of BT.709's matrix times the source's gives
 * the answer. Both sides are scaled to the same D65 white, so equal R, G and B stay equal, up to
 * rounding, and no adaptation of the white is needed.
 */
#include "standins/lut/gamut.h"

#include <cstddef>

namespace vyr::lut {
namespace {

// CIE 1931 chromaticity.
struct Chromaticity {
  double x;
  double y;
};

using Primaries = std::array<Chromaticity, 3>;

constexpr Chromaticity kD65 = {0.3127, 0.3290};
constexpr Primaries kBt709 = {{{0.640, 0.330}, {0.300, 0.600}, {0.150, 0.060}}};
constexpr Primaries kBt2020 = {{{0.708, 0.292}, {0.170, 0.797}, {0.131, 0.046}}};
// The maker's wide gamut is not published. This triangle is our own: it just encloses BT.2020.
constexpr Primaries kWideGamut = {{{0.720, 0.290}, {0.150, 0.850}, {0.120, 0.020}}};

constexpr Matrix3 Multiply(const Matrix3& a, const Matrix3& b) {
  Matrix3 product{};
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      for (size_t k = 0; k < 3; ++k) product[row][column] += a[row][k] * b[k][column];
    }
  }
  return product;
}

// The matrix must be invertible, as the determinant is not checked; for primaries that means that
// the three do not lie on one line.
constexpr Matrix3 Invert(const Matrix3& m) {
  // Wrapping the indices builds the sign in: row 0, column 1 gives m[1][2] * m[2][0] - m[1][0] *
  // m[2][2], with no extra factor of -1.
  const auto cofactor = [&m](size_t row, size_t column) {
    const size_t r1 = (row + 1) % 3, r2 = (row + 2) % 3;
    const size_t c1 = (column + 1) % 3, c2 = (column + 2) % 3;
    return m[r1][c1] * m[r2][c2] - m[r1][c2] * m[r2][c1];
  };
  const double determinant =
      m[0][0] * cofactor(0, 0) + m[0][1] * cofactor(0, 1) + m[0][2] * cofactor(0, 2);
  Matrix3 inverse{};
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      // The swapped indices transpose the cofactors, as an inverse needs.
      inverse[row][column] = cofactor(column, row) / determinant;
    }
  }
  return inverse;
}

// SMPTE RP 177: the primaries as columns, each scaled so that the three add up to the white.
constexpr Matrix3 RgbToXyz(const Primaries& primaries) {
  Matrix3 columns{};
  for (size_t i = 0; i < 3; ++i) {
    columns[0][i] = primaries[i].x;
    columns[1][i] = primaries[i].y;
    columns[2][i] = 1 - primaries[i].x - primaries[i].y;
  }
  // The white's XYZ at Y = 1, about (0.950, 1, 1.089).
  const std::array white = {kD65.x / kD65.y, 1.0, (1 - kD65.x - kD65.y) / kD65.y};
  const Matrix3 inverse = Invert(columns);
  Matrix3 scales{};
  for (size_t i = 0; i < 3; ++i) {
    for (size_t k = 0; k < 3; ++k) scales[i][i] += inverse[i][k] * white[k];
  }
  return Multiply(columns, scales);
}

constexpr Matrix3 ToBt709(const Primaries& primaries) {
  return Multiply(Invert(RgbToXyz(kBt709)), RgbToXyz(primaries));
}

}  // namespace

std::optional<Matrix3> MatrixToBt709(abi::LutPrimaries primaries) {
  switch (primaries) {
    case abi::LutPrimaries::kBt709:
      return ToBt709(kBt709);
    case abi::LutPrimaries::kBt2020:
      return ToBt709(kBt2020);
    case abi::LutPrimaries::kWideGamut:
      return ToBt709(kWideGamut);
  }
  // Reached by a value that is none of the cases, which Settings::AreValid relies on to refuse it.
  return std::nullopt;
}

}  // namespace vyr::lut
