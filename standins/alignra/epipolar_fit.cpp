#include "standins/alignra/epipolar_fit.h"

#include <Eigen/LU>
#include <algorithm>
#include <cmath>

namespace vyr::alignra {
namespace {

using Eigen::ArrayXd;

// The right eye against the left. All but the scale are radians; an offset counts as the angle by
// which it moves the picture's centre.
enum Unknown { kOffsetX, kOffsetY, kPan, kTilt, kRoll, kScale, kUnknowns };
using Unknowns = Eigen::Matrix<double, kUnknowns, 1>;
using Covariance = Eigen::Matrix<double, kUnknowns, kUnknowns>;
using Slopes = Eigen::Matrix<double, Eigen::Dynamic, kUnknowns>;

Unknowns ExpectedSizes(const Settings& s) {
  return {Radians(s.expectedOffset), Radians(s.expectedOffset), Radians(s.expectedPan),
          Radians(s.expectedTilt),   Radians(s.expectedRoll),   s.expectedScale};
}

OPTRA_T Adjusted(OPTRA_T calibration, const Unknowns& unknowns) {
  const double focalLength = FocalLength(calibration);
  for (const auto& [eye, share] : {std::pair{kLeftEye, -0.5}, std::pair{kRightEye, 0.5}}) {
    const Unknowns own = unknowns * share;
    calibration.*eye.x0 += own[kOffsetX] * focalLength;
    calibration.*eye.y0 += own[kOffsetY] * focalLength;
    calibration.*eye.pan += Degrees(own[kPan]) * 1000;
    calibration.*eye.tilt += Degrees(own[kTilt]) * 1000;
    calibration.*eye.roll += Degrees(own[kRoll]) * 1000;
    calibration.*eye.magnifyX *= 1 + own[kScale];
    calibration.*eye.magnifyY *= 1 + own[kScale];
  }
  return calibration;
}

// The angle by which two directions miss a common plane through the baseline, which is the x axis.
double VerticalDisparity(const Direction& left, const Direction& right) {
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
    const Eigen::Vector2d slope = Eigen::Array2d(moved(1, 0), moved(0, 1)) - moved(0, 0);
    return slope.dot(match.covariance * slope);
  });
  return variances;
}

// The standard deviation of the values, had they no outliers.
double RobustSpread(const ArrayXd& values) {
  constexpr double kDeviationPerMedian = 1.4826;
  ArrayXd sizes = values.abs();
  const Eigen::Index middle = sizes.size() / 2;
  std::nth_element(sizes.data(), sizes.data() + middle, sizes.data() + sizes.size());
  return kDeviationPerMedian * sizes[middle];
}

// Tukey's biweight over the variance: an outlier has no say at all.
ArrayXd Weights(const ArrayXd& disparities, const ArrayXd& variances) {
  constexpr double kCutOff = 3.5;  // Standard deviations.
  return (1 - disparities.square() / (kCutOff * kCutOff * variances)).max(0).square() / variances;
}

// How hard each unknown is drawn to 0, under a Cauchy prior: firmly while the matches merely hint at
// another value, hardly at all once they insist on one.
Unknowns Stiffness(const Unknowns& expected, const Unknowns& unknowns) {
  return 2 / (expected.array().square() + unknowns.array().square());
}

// Reweighted least squares. At first every match is allowed the largest misalignment; that slack
// shrinks to half of what the matches really scatter by, which sheds the outliers a few at a time.
class Solver {
 public:
  Solver(std::span<const Match> matches, const OPTRA_T& calibration, const Settings& settings)
      : m_matches(matches),
        m_input(calibration),
        m_variances(Variances(matches, calibration)),
        m_expected(ExpectedSizes(settings)),
        m_slack(Radians(settings.largestMisalignment) / 2) {
    // The disparities are measured anew for each round; their slopes hardly change.
    constexpr int kRounds = 3;
    const Slopes slopes = SlopesOf(matches, calibration);
    for (int i = 0; i < kRounds; ++i) SolveLinearised(slopes);
  }

  OPTRA_T Calibration() const { return Adjusted(m_input, m_unknowns); }
  const ArrayXd& MatchWeights() const { return m_weights; }
  const Covariance& Uncertainty() const { return m_covariance; }

 private:
  void SolveLinearised(const Slopes& slopes) {
    constexpr int kSteps = 10;
    constexpr double kMatchesPerError = 4;  // Neighbouring patches overlap and err alike.
    constexpr double kShrink = 0.7;
    constexpr double kLeastSlack = Radians(0.002);
    ArrayXd disparities = Disparities(m_matches, Calibration());
    for (int i = 0; i < kSteps; ++i) {
      m_weights = Weights(disparities, m_variances + m_slack * m_slack);
      const Unknowns stiffness = Stiffness(m_expected, m_unknowns);
      Covariance moments = stiffness.asDiagonal();
      Unknowns pull = stiffness.cwiseProduct(m_unknowns);
      for (Eigen::Index match = 0; match < slopes.rows(); ++match) {
        const Unknowns weighted = slopes.row(match) * (m_weights[match] / kMatchesPerError);
        moments += weighted * slopes.row(match);
        pull += weighted * disparities[match];
      }
      m_covariance = moments.inverse();
      const Unknowns step = m_covariance * pull;
      m_unknowns -= step;
      disparities -= (slopes * step).array();
      m_slack = std::max({m_slack * kShrink, RobustSpread(disparities) / 2, kLeastSlack});
    }
  }

  std::span<const Match> m_matches;
  const OPTRA_T& m_input;
  ArrayXd m_variances;
  Unknowns m_expected;
  double m_slack;
  Unknowns m_unknowns = Unknowns::Zero();
  ArrayXd m_weights;
  Covariance m_covariance;
};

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
      grid.push_back(
          {left, lenses.right.Project(lenses.left.Unproject(left)), Eigen::Matrix2d::Zero()});
    }
  }
  const Slopes slopes = SlopesOf(grid, calibration);
  return Degrees(std::sqrt((slopes * covariance).cwiseProduct(slopes).rowwise().sum().mean()));
}

}  // namespace

Fit FitEpipolarPlanes(std::span<const Match> matches, const OPTRA_T& calibration,
                      const Settings& settings) {
  const Solver solver(matches, calibration, settings);
  Fit fit = {.calibration = solver.Calibration()};

  // Matches that scatter all over have weight too, so agreeing takes more than that.
  const ArrayXd after = Disparities(matches, fit.calibration);
  const double tolerance = Radians(settings.largestMisalignment) / 16;
  const ArrayXd agrees = (solver.MatchWeights() > 0 && after.abs() < tolerance).cast<double>();
  fit.agreeing = static_cast<size_t>(agrees.sum());
  const auto error = [&](const ArrayXd& disparities) {
    return Degrees(std::sqrt((disparities.square() * agrees).sum() / std::max(agrees.sum(), 1.0)));
  };
  fit.errorBefore = error(Disparities(matches, calibration));
  fit.errorAfter = error(after);
  fit.uncertainty = FieldUncertainty(fit.calibration, solver.Uncertainty(), settings);
  return fit;
}

}  // namespace vyr::alignra
