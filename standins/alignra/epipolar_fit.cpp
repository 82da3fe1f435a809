/*
 * Finds the small change between the two eyes that best removes vertical disparity from matched
 * points. Disparities come from unprojecting both points of a match, and their slopes from nudging
 * the calibration by each unknown in turn. The solver first settles on a consensus, then refines
 * it on disparities measured again. The final calibration is judged on the matches within
 * tolerance, and the solver's uncertainty is carried over to the picture.
 */
#include "standins/alignra/epipolar_fit.h"

#include <algorithm>
#include <cmath>

#include "standins/alignra/robust_solver.h"

namespace vyr::alignra {
namespace {

using Eigen::ArrayXd;

// The right eye against the left. All but the scale are radians; an offset counts as the angle by
// which it moves the picture's centre.
enum Unknown { kOffsetX, kOffsetY, kPan, kTilt, kRoll, kScale };
static_assert(kScale + 1 == kUnknowns);

Unknowns ExpectedSizes(const Settings& s) {
  return {Radians(s.expectedOffset), Radians(s.expectedOffset), Radians(s.expectedPan),
          Radians(s.expectedTilt),   Radians(s.expectedRoll),   s.expectedScale};
}

// The unknowns are differences between the eyes, so each eye takes half, with opposite signs: a
// pan of 0.01 radians turns the left eye by -286 millidegrees and the right one by 286, and a
// scale of 0.02 gives factors of 0.99 and 1.01. Works on its own copy of the record.
OPTRA_T Adjusted(OPTRA_T calibration, const Unknowns& unknowns) {
  const double focalLength = FocalLength(calibration);
  for (const auto& [eye, share] : {std::pair{kLeftEye, -0.5}, std::pair{kRightEye, 0.5}}) {
    const Unknowns own = unknowns * share;
    calibration.*eye.x0 += own[kOffsetX] * focalLength;
    calibration.*eye.y0 += own[kOffsetY] * focalLength;
    calibration.*eye.pan += Degrees(own[kPan]) * kMillidegreesPerDegree;
    calibration.*eye.tilt += Degrees(own[kTilt]) * kMillidegreesPerDegree;
    calibration.*eye.roll += Degrees(own[kRoll]) * kMillidegreesPerDegree;
    calibration.*eye.magnifyX *= 1 + own[kScale];
    calibration.*eye.magnifyY *= 1 + own[kScale];
  }
  return calibration;
}

// The angle by which two directions miss a common plane through the baseline, which is the x axis.
double VerticalDisparity(const Direction& left, const Direction& right) {
  // Dividing by the geometric mean of the two distances from the x axis, not by their product,
  // leaves the sine of the angle times that mean. Points near the baseline's direction thus count
  // for less: at distances of 0.5, a sine of 0.02 gives 0.01.
  const double spread = std::sqrt(left.tail<2>().norm() * right.tail<2>().norm());
  return (left.y() * right.z() - left.z() * right.y()) / spread;
}

ArrayXd Disparities(std::span<const Match> matches, const OPTRA_T& calibration) {
  const LensPair lenses(calibration);
  ArrayXd disparities(matches.size());
  std::ranges::transform(matches, disparities.data(), [&](const Match& match) {
    return VerticalDisparity(lenses.left.Unproject(match.left),
                             lenses.right.Unproject(match.right));
  });
  return disparities;
}

Slopes SlopesOf(std::span<const Match> matches, const OPTRA_T& calibration) {
  constexpr double kNudge = 1e-5;
  const ArrayXd here = Disparities(matches, calibration);
  Slopes slopes(matches.size(), kUnknowns);
  for (int i = 0; i < kUnknowns; ++i) {
    slopes.col(i) =
        (Disparities(matches, Adjusted(calibration, kNudge * Unknowns::Unit(i))) - here) / kNudge;
  }
  return slopes;
}

// How uncertain each match's place in the picture leaves its disparity.
ArrayXd Variances(std::span<const Match> matches, const OPTRA_T& calibration) {
  const LensPair lenses(calibration);
  ArrayXd variances(matches.size());
  std::ranges::transform(matches, variances.data(), [&](const Match& match) {
    const Direction left = lenses.left.Unproject(match.left);
    const auto moved = [&](double x, double y) {
      return VerticalDisparity(left, lenses.right.Unproject(match.right + Point(x, y)));
    };
    // Radians per pixel in x and y, so the variance is in squared radians. The left point stays
    // fixed, as the covariance describes the right one.
    const Eigen::Vector2d slope = Eigen::Array2d(moved(1, 0), moved(0, 1)) - moved(0, 0);
    return slope.dot(match.covariance * slope);
  });
  return variances;
}

// What the unknowns' uncertainty does to distant points on a grid over the used field.
double FieldUncertainty(const OPTRA_T& calibration, const Covariance& covariance,
                        const Settings& settings) {
  constexpr int kSteps = 4;
  const LensPair lenses(calibration);
  const double step = lenses.left.RadiusAt(UsedHalfAngle(calibration, settings)) / kSteps;
  std::vector<Match> grid;
  for (int y = -kSteps; y <= kSteps; ++y) {
    for (int x = -kSteps; x <= kSteps; ++x) {
      if (x * x + y * y >= kSteps * kSteps) continue;
      const Point left = lenses.left.Centre() + step * Point(x, y);
      // Projecting the same direction stands for a point infinitely far away, which has no
      // disparity under this calibration. SlopesOf does not use the covariance.
      grid.push_back(
          {left, lenses.right.Project(lenses.left.Unproject(left)), Eigen::Matrix2d::Zero()});
    }
  }
  const Slopes slopes = SlopesOf(grid, calibration);
  // The row sums are the diagonal of slopes * covariance * transposed slopes: one variance per
  // grid point.
  return Degrees(std::sqrt((slopes * covariance).cwiseProduct(slopes).rowwise().sum().mean()));
}

}  // namespace

Fit FitEpipolarPlanes(std::span<const Match> matches, const OPTRA_T& calibration,
                      const Settings& settings) {
  const double tolerance = Radians(settings.agreementTolerance);
  const ArrayXd before = Disparities(matches, calibration);
  // A single match without a finite disparity is enough to end here, with the calibration
  // unchanged and no agreeing matches.
  if (matches.empty() || !before.allFinite()) return {.calibration = calibration};
  RobustSolver solver(SlopesOf(matches, calibration), Variances(matches, calibration),
                      ExpectedSizes(settings), tolerance);
  solver.FindConsensus(before);

  // The disparities are measured anew for each round; their slopes hardly change.
  constexpr int kRounds = 3;
  for (int round = 0; round < kRounds; ++round) {
    // The solution is the total change, so it is applied to the starting calibration each time,
    // not to one already adjusted.
    solver.Refine(Disparities(matches, Adjusted(calibration, solver.Solution())));
  }
  Fit fit = {.calibration = Adjusted(calibration, solver.Solution())};

  const ArrayXd after = Disparities(matches, fit.calibration);
  const ArrayXd agrees = (after.abs() < tolerance).cast<double>();
  fit.agreeing = static_cast<size_t>(agrees.sum());
  const auto error = [&](const ArrayXd& disparities) {
    // Both errors use the matches that agree after the fit, so they can be compared. With none
    // agreeing, the divisor of 1 avoids 0 / 0.
    return Degrees(std::sqrt((disparities.square() * agrees).sum() / std::max(agrees.sum(), 1.0)));
  };
  fit.errorBefore = error(before);
  fit.errorAfter = error(after);
  fit.uncertainty = FieldUncertainty(fit.calibration, solver.Uncertainty(), settings);
  return fit;
}

}  // namespace vyr::alignra
