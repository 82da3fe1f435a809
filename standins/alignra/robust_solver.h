#pragma once

#include <Eigen/Core>

namespace vyr::alignra {

inline constexpr int kUnknowns = 6;
using Unknowns = Eigen::Matrix<double, kUnknowns, 1>;
using Covariance = Eigen::Matrix<double, kUnknowns, kUnknowns>;
using Slopes = Eigen::Matrix<double, Eigen::Dynamic, kUnknowns>;

// Finds the small unknowns that bring most of many errors to zero, when up to half of the errors
// are outliers. An error changes with the unknowns by its row of slopes.
class RobustSolver {
 public:
  // `variances` are the errors' own and `expected` the likely size of each unknown. An error beyond
  // `tolerance` is no measurement noise. There must be at least one error.
  RobustSolver(Slopes slopes, Eigen::ArrayXd variances, const Unknowns& expected, double tolerance);

  // A first solution from the errors at zero: the best of many fits to a few errors each. The few
  // are drawn in the same order every time.
  void FindConsensus(const Eigen::ArrayXd& errors);

  // Reweighted least squares from the errors at the present solution.
  void Refine(Eigen::ArrayXd errors);

  const Unknowns& Solution() const { return m_solution; }
  const Covariance& Uncertainty() const { return m_covariance; }  // After `Refine`.

 private:
  Slopes m_slopes;
  Eigen::ArrayXd m_variances;
  Unknowns m_expected;
  double m_tolerance;
  double m_slack;  // What an error is allowed on top of its own deviation.
  Unknowns m_solution = Unknowns::Zero();
  Covariance m_covariance = Covariance::Zero();
};

}  // namespace vyr::alignra
