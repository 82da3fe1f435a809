#include "standins/alignra/robust_solver.h"

#include <Eigen/LU>
#include <algorithm>
#include <limits>
#include <random>
#include <utility>

namespace vyr::alignra {
namespace {

using Eigen::ArrayXd;

// The normal equations of weighted least squares.
struct Equations {
  // Each unknown is drawn from `solution` back to 0 with its stiffness.
  Equations(const Unknowns& stiffness, const Unknowns& solution)
      : moments(stiffness.asDiagonal()), pull(stiffness.cwiseProduct(solution)) {}

  void Add(const Unknowns& slope, double error, double weight) {
    moments.noalias() += weight * slope * slope.transpose();
    pull += weight * error * slope;
  }

  Covariance moments;
  Unknowns pull;
};

// The standard deviation of the values, had they no outliers.
double RobustSpread(const ArrayXd& values) {
  constexpr double kDeviationPerMedian = 1.4826;
  ArrayXd sizes = values.abs();
  const Eigen::Index middle = sizes.size() / 2;
  std::nth_element(sizes.data(), sizes.data() + middle, sizes.data() + sizes.size());
  return kDeviationPerMedian * sizes[middle];
}

// Tukey's biweight over the variance: an outlier has no say at all.
ArrayXd Weights(const ArrayXd& errors, const ArrayXd& variances) {
  constexpr double kCutOff = 3.5;  // Standard deviations.
  return (1 - errors.square() / (kCutOff * kCutOff * variances)).max(0).square() / variances;
}

// That of a Cauchy prior: firm while the errors merely hint at a value other than 0, and giving way
// once they insist on one.
Unknowns Stiffness(const Unknowns& expected, const Unknowns& solution) {
  return 2 / (expected.array().square() + solution.array().square());
}

}  // namespace

RobustSolver::RobustSolver(Slopes slopes, ArrayXd variances, const Unknowns& expected,
                           double tolerance)
    : m_slopes(std::move(slopes)),
      m_variances(std::move(variances)),
      m_expected(expected),
      m_tolerance(tolerance),
      m_slack(tolerance / 2) {}

void RobustSolver::FindConsensus(const ArrayXd& errors) {
  // With half of the errors outliers, one draw in 64 is free of them.
  constexpr int kDraws = 250;
  const double weight = 1 / (m_slack * m_slack);
  std::minstd_rand random;
  double leastCost = std::numeric_limits<double>::infinity();
  for (int draw = 0; draw < kDraws; ++draw) {
    Equations equations(m_expected.array().square().inverse(), Unknowns::Zero());
    for (int i = 0; i < kUnknowns; ++i) {
      const auto row = static_cast<Eigen::Index>(random() % errors.size());
      equations.Add(m_slopes.row(row), errors[row], weight);
    }
    const Unknowns solution = -(equations.moments.inverse() * equations.pull);
    const double cost =
        (errors + (m_slopes * solution).array()).square().min(m_tolerance * m_tolerance).sum();
    if (cost < leastCost) {
      leastCost = cost;
      m_solution = solution;
    }
  }
}

void RobustSolver::Refine(ArrayXd errors) {
  constexpr int kSteps = 8;
  constexpr double kErrorsPerWitness = 4;  // Neighbouring patches overlap and err alike.
  constexpr double kShrink = 0.8;
  for (int i = 0; i < kSteps; ++i) {
    const ArrayXd weights = Weights(errors, m_variances + m_slack * m_slack) / kErrorsPerWitness;
    Equations equations(Stiffness(m_expected, m_solution), m_solution);
    for (Eigen::Index row = 0; row < errors.size(); ++row)
      equations.Add(m_slopes.row(row), errors[row], weights[row]);
    m_covariance = equations.moments.inverse();
    const Unknowns step = m_covariance * equations.pull;
    m_solution -= step;
    errors -= (m_slopes * step).array();
    // The slack comes down to what the errors really scatter by.
    m_slack = std::clamp(std::max(m_slack * kShrink, RobustSpread(errors) / 2), m_tolerance / 100,
                         m_tolerance / 2);
  }
}

}  // namespace vyr::alignra
