/*
 * Refines a guessed shift to a fraction of a pixel. The patch around the centre yields eight terms
 * and the inverse of their moments, both computed once. Each step resamples the plane at the
 * current shift, expresses the result as amounts of these terms and corrects the shift. Once a
 * correction is small enough, the remaining misfit decides whether the shift is returned and how
 * uncertain it is.
 */
#include "standins/alignra/patch_tracker.h"

#include <Eigen/LU>
#include <array>

namespace vyr::alignra {
namespace {

constexpr int kSide = 16;
constexpr int kArea = kSide * kSide;
using Patch = Eigen::Array<float, kSide, kSide, Eigen::RowMajor>;
using Column = Eigen::Matrix<float, kArea, 1>;

// To first order a twin is a sum of these, all made of the patch.
enum Term { kShiftX, kShiftY, kStretchX, kShearX, kShearY, kStretchY, kGain, kBias, kTerms };
using Terms = Eigen::Matrix<float, kArea, kTerms>;
using Amounts = Eigen::Matrix<double, kTerms, 1>;
using TermMatrix = Eigen::Matrix<double, kTerms, kTerms>;

Column Flat(const Patch& patch) { return Eigen::Map<const Column>(patch.data()); }

Terms TermsOf(const Plane& plane, const Eigen::Vector2i& corner) {
  const auto shifted = [&](int x, int y) {
    return plane.block<kSide, kSide>(corner.y() + y, corner.x() + x);
  };
  // Differences over two distances, which need two pixels around the patch. A ramp of 1 per pixel
  // gives (8 * 2 - 4) / 12 = 1.
  const Patch slopeX =
      (8 * (shifted(1, 0) - shifted(-1, 0)) - (shifted(2, 0) - shifted(-2, 0))) / 12;
  const Patch slopeY =
      (8 * (shifted(0, 1) - shifted(0, -1)) - (shifted(0, 2) - shifted(0, -2))) / 12;
  constexpr float kEdge = (kSide - 1) / 2.0f;
  const Patch x = Eigen::Array<float, 1, kSide>::LinSpaced(-kEdge, kEdge).replicate<kSide, 1>();
  const Patch y = x.transpose();
  Terms terms;
  // The columns must follow the order of Term. Positions run from -7.5 to 7.5, so stretching and
  // shearing leave the patch's middle in place.
  terms << Flat(slopeX), Flat(slopeY), Flat(slopeX * x), Flat(slopeX * y), Flat(slopeY * x),
      Flat(slopeY * y), Flat(shifted(0, 0) - shifted(0, 0).mean()), Column::Ones();
  return terms;
}

TermMatrix InverseMoments(const Terms& terms) {
  TermMatrix moments;
  for (int i = 0; i < kTerms; ++i) {
    for (int j = 0; j <= i; ++j) moments(i, j) = moments(j, i) = terms.col(i).dot(terms.col(j));
  }
  // A deformation of 5 % is as likely as a brightness error of 2 codes.
  constexpr double kStiffness = (2 / 0.05) * (2 / 0.05);
  // Adds 1600 to the four stretch and shear terms, which have to stand together in Term.
  moments.diagonal().segment<4>(kStretchX).array() += kStiffness;
  moments.diagonal().array() += 1;  // Keeps a flat patch invertible.
  return moments.inverse();
}

// Catmull-Rom weights of the pixels at -1, 0, 1 and 2.
std::array<float, 4> CubicWeights(double share) {
  const auto t = static_cast<float>(share);
  const float u = 1 - t;
  // A share of 0 gives 0, 1, 0, 0 and a share of 0.5 gives -0.0625, 0.5625, 0.5625, -0.0625; the
  // weights add up to 1.
  return {-t * u * u / 2, u + t * u * (1 - 1.5f * t), t + t * u * (1 - 1.5f * u), -t * t * u / 2};
}

std::optional<Patch> Resample(const Plane& plane, const Eigen::Vector2d& corner) {
  const Eigen::Vector2d whole = corner.array().floor();
  const Eigen::Vector2i start = whole.cast<int>().array() - 1;
  // The weights reach one pixel before and two beyond, hence 19 by 19 pixels for a patch of 16.
  if (!Holds(plane, start, kSide + 3)) return std::nullopt;
  const auto across = CubicWeights(corner.x() - whole.x());
  const auto down = CubicWeights(corner.y() - whole.y());

  const auto from = [&](int x) { return plane.block<kSide + 3, kSide>(start.y(), start.x() + x); };
  const Eigen::Array<float, kSide + 3, kSide, Eigen::RowMajor> rows =
      across[0] * from(0) + across[1] * from(1) + across[2] * from(2) + across[3] * from(3);
  return down[0] * rows.middleRows<kSide>(0) + down[1] * rows.middleRows<kSide>(1) +
         down[2] * rows.middleRows<kSide>(2) + down[3] * rows.middleRows<kSide>(3);
}

}  // namespace

std::optional<TrackedShift> TrackPatch(const Plane& plane, const Eigen::Vector2i& centre,
                                       const Eigen::Vector2d& guess, double leastCorrelation) {
  constexpr int kMostSteps = 8;
  constexpr double kSettled = 0.005;  // Pixels.
  constexpr double kFarthest = 2;
  constexpr double kLeastGain = 0.5;
  // Softening spreads one error of brightness over about so many pixels.
  constexpr double kPixelsPerError = 7;

  const Eigen::Vector2i corner = centre.array() - kSide / 2;
  if (!Holds(plane, corner.array() - 2, kSide + 4)) return std::nullopt;
  const Terms terms = TermsOf(plane, corner);
  const TermMatrix inverse = InverseMoments(terms);

  Eigen::Vector2d shift = guess;
  for (int step = 0; step < kMostSteps && (shift - guess).norm() < kFarthest; ++step) {
    const std::optional<Patch> found = Resample(plane, corner.cast<double>() + shift);
    if (!found) break;
    const Column twin = Flat(*found - found->mean());
    const Amounts amounts =
        inverse.lazyProduct(terms.transpose().lazyProduct(twin).cast<double>().eval());
    if (!(amounts[kGain] > kLeastGain)) break;
    // The amounts include the twin's contrast: 0.4 at a gain of 0.8 means 0.5 pixels. This is how
    // far the sample overshoots, so it is subtracted.
    const Eigen::Vector2d change = amounts.head<2>() / amounts[kGain];
    shift -= change;
    if (change.norm() > kSettled) continue;

    const double misfit = (twin - terms.lazyProduct(amounts.cast<float>().eval())).squaredNorm();
    // For a least correlation of 0.9, at most 0.19 of the twin's squared norm may stay
    // unexplained.
    if (misfit > (1 - leastCorrelation * leastCorrelation) * twin.squaredNorm()) break;
    // The top left block belongs to the two shifts, and misfit / kArea is the mean squared error
    // of a pixel.
    return TrackedShift{shift, inverse.topLeftCorner<2, 2>() * (misfit / kArea * kPixelsPerError)};
  }
  // Reached from each break, and when the shift strays too far or has not settled after eight
  // steps.
  return std::nullopt;
}

}  // namespace vyr::alignra
