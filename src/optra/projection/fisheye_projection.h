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

  static Point Project(const EyeOptics& eye, const Direction<Real>& view) {
    const Ray ray = Enter(eye, view);
    const Real theta = Angle(ray.offAxis, ray.along);
    return Land(eye, ray, theta, MaskWeight(eye, view, theta));
  }

  // The steps of Project, each for a batch of vectors at a time. One vector's steps all wait for
  // each other; this way the processor finds other work meanwhile.
  [[gnu::flatten]] static void ProjectRun(const EyeOptics& sharedEye, const DirectionRun& sharedRun,
                                          PointRow points) {
    constexpr int kBatch = 16;
    constexpr int kCount = Lanes::kCount;
    const EyeOptics eye = sharedEye;  // Copies that the stores below cannot alias.
    const DirectionRun run = sharedRun;
    for (int first = 0; first < run.count; first += kBatch * kCount) {
      const int remaining = (run.count - first + kCount - 1) / kCount;
      const int batch = remaining < kBatch ? remaining : kBatch;
      Ray rays[kBatch];
      Real thetas[kBatch];
      for (int i = 0; i < batch; ++i) rays[i] = Enter(eye, ViewAt(run, first + i * kCount));
      for (int i = 0; i < batch; ++i) thetas[i] = Angle(rays[i].offAxis, rays[i].along);
      for (int i = 0, at = first; i < batch; ++i, at += kCount) {
        const Point point =
            Land(eye, rays[i], thetas[i], MaskWeight(eye, ViewAt(run, at), thetas[i]));
        Lanes::Store(points.x + at, point.x);
        Lanes::Store(points.y + at, point.y);
        Lanes::Store(points.weight + at, point.weight);
      }
    }
  }

 private:
  static constexpr double kPi = std::numbers::pi;

  // A direction as the lens sees it.
  struct Ray {
    Real along;  // The optical axis.
    Real offAxis;
    Real cosAzimuth;
    Real sinAzimuth;
  };

  static Direction<Real> ViewAt(const DirectionRun& run, int index) {
    return {Lanes::Load(run.columns.x + index) * run.row.x,
            Lanes::Load(run.columns.y + index) * run.row.y,
            Lanes::Load(run.columns.z + index) * run.row.z};
  }

  static Ray Enter(const EyeOptics& eye, const Direction<Real>& view) {
    const Direction<Real> turned = Rotate(eye.rotation, view);
    const Real offAxis = OffAxis(turned);
    const Real perUnit = 1 / offAxis;
    return {-turned.z, offAxis, offAxis == 0 ? All(1) : turned.x * perUnit,
            offAxis == 0 ? All(0) : turned.y * perUnit};
  }

  // What the shade and the edge of the output's field leave of a direction `theta` off the axis.
  static Real MaskWeight(const EyeOptics& eye, const Direction<Real>& view, Real theta) {
    const Real mu = eye.maskIsTurned ? AngleOffAxis(Rotate(eye.maskRotation, view)) : theta;
    const Real weight = theta <= eye.viewLimit ? Weigh(eye.shade, mu) : All(0);
    if (eye.field.measure == FieldEdge::Measure::kNone) return weight;
    const bool byAngle = eye.field.measure == FieldEdge::Measure::kAngle;
    return Min(weight, Weigh(eye.field.fade, byAngle ? AngleOffAxis(view) : OffAxis(view)));
  }

  static Point Land(const EyeOptics& eye, const Ray& ray, Real theta, Real maskWeight) {
    const Real rho = Min(theta, All(eye.viewLimit)) * (2 / kPi);
    const Real radius = Distorted(eye, rho);
    const Real x = eye.centreX + radius * (ray.cosAzimuth * eye.scaleX);
    const Real y = eye.centreY - radius * (ray.sinAzimuth * eye.scaleY);
    const Real weight = Min(maskWeight, Weigh(eye.lensMask, Abs(rho * ray.cosAzimuth)));
    // Written so that a coordinate that is not a number lies outside.
    const auto inside = x >= 0 && x < eye.sourceWidth && y >= 0 && y < eye.sourceHeight;
    return {x, y, inside ? weight : All(0), inside};
  }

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
  static Real Angle(Real opposite, Real adjacent) {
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

  static Real Distorted(const EyeOptics& eye, Real rho) {
    const double(&c)[6] = eye.distortion;
    const Real rho2 = rho * rho;
    return rho +
           rho2 * ((c[0] + rho * c[1]) + rho2 * ((c[2] + rho * c[3]) + rho2 * (c[4] + rho * c[5])));
  }

  static Real Weigh(const Fade& fade, Real value) {
    const Real falling = value < fade.outer ? (fade.outer - value) * fade.slope : All(0);
    return value <= fade.inner ? All(1) : falling;
  }
};

}  // namespace vyr
