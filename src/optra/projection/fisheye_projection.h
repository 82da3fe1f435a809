// The lens model: from a viewing direction to a point of the source picture.
//
// It is written once for a double and for a vector of doubles, with choices in place of branches.
// Both do the same operations in the same order, so a map does not depend on the processor.
// `Lanes` supplies the type `Real`, its lane count `kCount`, `Sqrt`, `Load` and `Store`.
#pragma once

#include <numbers>

#include "optra/projection/eye_optics.h"
#include "optra/projection/source_point.h"

namespace vyr {

// The directions of consecutive output pixels: the product, component by component, of each
// column's factor and the row's. The arrays are padded like those of a point row.
struct DirectionRun {
  Direction<const double*> columns;
  Direction<double> row;
  int count;
};

// Projects a run into `points`, whose padding may be overwritten.
using RunProjection = void (*)(const EyeOptics& eye, const DirectionRun& run, PointRow points);

template <typename Lanes>
class FisheyeProjection {
 public:
  using Real = typename Lanes::Real;

  struct Point {
    Real x;
    Real y;
    Real weight;  // 0 when the point is not inside.
    decltype(Real{} < Real{}) inside;
  };

  [[gnu::always_inline]] static Point Project(const EyeOptics& eye, const Direction<Real>& view) {
    const Direction<Real> ray = Rotate(eye.rotation, view);
    const Real offAxis = OffAxis(ray);
    const Real theta = Angle(offAxis, -ray.z);
    const Real rho = Min(theta, All(eye.viewLimit)) * (2 / kPi);
    const Real perUnit = offAxis > 0 ? rho / offAxis : All(0);
    const Real sideways = offAxis > 0 ? ray.x * perUnit : rho;
    const Real stretch = Distortion(eye, rho);
    const Real x = eye.centreX + stretch * sideways * eye.scaleX;
    const Real y = eye.centreY - stretch * (ray.y * perUnit) * eye.scaleY;

    const Real mu = eye.maskIsTurned ? AngleOffAxis(Rotate(eye.maskRotation, view)) : theta;
    Real weight = theta <= eye.viewLimit ? Weigh(eye.shade, mu) : All(0);
    weight = Min(weight, Weigh(eye.lensMask, Abs(sideways)));
    if (eye.field.measure != FieldEdge::Measure::kNone) {
      weight = Min(weight, FieldWeight(eye.field, view));
    }

    // Written so that a coordinate that is not a number lies outside.
    const auto inside = x >= 0 && x < eye.sourceWidth && y >= 0 && y < eye.sourceHeight;
    return {x, y, inside ? weight : All(0), inside};
  }

  static void ProjectRun(const EyeOptics& sharedEye, const DirectionRun& run, PointRow points) {
    const EyeOptics eye = sharedEye;  // A copy that the stores below cannot alias.
    const auto [columns, row, count] = run;
    for (int i = 0; i < count; i += Lanes::kCount) {
      const Point point =
          Project(eye, {Lanes::Load(columns.x + i) * row.x, Lanes::Load(columns.y + i) * row.y,
                        Lanes::Load(columns.z + i) * row.z});
      Lanes::Store(points.x + i, point.x);
      Lanes::Store(points.y + i, point.y);
      Lanes::Store(points.weight + i, point.weight);
    }
  }

 private:
  static constexpr double kPi = std::numbers::pi;

  static Real All(double value) { return value - Real{}; }
  static Real Min(Real a, Real b) { return a < b ? a : b; }
  static Real Max(Real a, Real b) { return a > b ? a : b; }
  static Real Abs(Real value) { return Max(value, -value); }

  static Direction<Real> Rotate(const double (&m)[9], const Direction<Real>& v) {
    return {m[0] * v.x + m[1] * v.y + m[2] * v.z, m[3] * v.x + m[4] * v.y + m[5] * v.z,
            m[6] * v.x + m[7] * v.y + m[8] * v.z};
  }

  static Real OffAxis(const Direction<Real>& v) { return Lanes::Sqrt(v.x * v.x + v.y * v.y); }
  static Real AngleOffAxis(const Direction<Real>& v) { return Angle(OffAxis(v), -v.z); }

  // The arctangent's series to t^27, good to 1e-12 for |t| <= tan(pi / 8). Its positive and
  // negative terms are summed apart, which halves the chain of dependent operations.
  static Real SmallArctangent(Real t) {
    const Real t2 = t * t;
    const Real t4 = t2 * t2;
    Real positive = All(1.0 / 25);
    Real negative = All(1.0 / 27);
#pragma GCC unroll 6
    for (int power = 21; power > 0; power -= 4) {
      positive = positive * t4 + 1.0 / power;
      negative = negative * t4 + 1.0 / (power + 2);
    }
    return t * (positive - t2 * negative);
  }

  // atan2(opposite, adjacent) for opposite >= 0. Unlike the arccosine of their ratio to the
  // length, it has no argument that rounding could push out of range.
  [[gnu::always_inline]] static Real Angle(Real opposite, Real adjacent) {
    constexpr double kTanEighthPi = std::numbers::sqrt2 - 1;
    const Real along = Abs(adjacent);
    const Real small = Min(along, opposite);
    const Real large = Max(along, opposite);
    const auto nearDiagonal = small > large * kTanEighthPi;
    const Real rise = nearDiagonal ? small - large : small;
    const Real run = nearDiagonal ? small + large : large;
    Real angle = SmallArctangent(run == 0 ? All(0) : rise / run);
    angle = nearDiagonal ? angle + kPi / 4 : angle;
    angle = opposite > along ? kPi / 2 - angle : angle;
    return adjacent < 0 ? kPi - angle : angle;
  }

  static Real Distortion(const EyeOptics& eye, Real rho) {
    const double(&c)[6] = eye.distortion;
    return 1 +
           rho * (c[0] + rho * (c[1] + rho * (c[2] + rho * (c[3] + rho * (c[4] + rho * c[5])))));
  }

  static Real Weigh(const Fade& fade, Real value) {
    const double slope = fade.outer > fade.inner ? 1 / (fade.outer - fade.inner) : 0;
    const Real falling = value < fade.outer ? (fade.outer - value) * slope : All(0);
    return value <= fade.inner ? All(1) : falling;
  }

  static Real FieldWeight(const FieldEdge& edge, const Direction<Real>& view) {
    return Weigh(edge.fade,
                 edge.measure == FieldEdge::Measure::kAngle ? AngleOffAxis(view) : OffAxis(view));
  }
};

}  // namespace vyr
