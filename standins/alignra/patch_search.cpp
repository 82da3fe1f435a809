/*
 * Finds where a small patch reappears in the same plane, to a whole pixel. The allowed shifts are
 * first clipped to positions where the patch fits, and each of these gets a normalised
 * correlation. The best one is accepted if it is high enough and has no close rival elsewhere.
 */
#include "standins/alignra/patch_search.h"

#include <algorithm>

namespace vyr::alignra {
namespace {

constexpr int kSide = 11;
constexpr float kArea = kSide * kSide;
using Patch = Eigen::Array<float, kSide, kSide, Eigen::RowMajor>;

// The sum over every patch that fits.
Plane PatchSums(const Plane& values) {
  // Adding rows first and columns second takes 20 additions per place instead of 120.
  Plane down = values.topRows(values.rows() - kSide + 1);
  for (int y = 1; y < kSide; ++y) down += values.middleRows(y, down.rows());
  Plane sums = down.leftCols(down.cols() - kSide + 1);
  for (int x = 1; x < kSide; ++x) sums += down.middleCols(x, sums.cols());
  return sums;
}

// The normalised correlation of the patch with every place of the area where it fits.
Plane Correlate(Patch patch, const Plane& area) {
  // Without its mean the patch sums to zero, so the local brightness of the area drops out of the
  // products.
  patch -= patch.mean();
  Plane products = Plane::Zero(area.rows() - kSide + 1, area.cols() - kSide + 1);
  for (Eigen::Index top = 0; top < products.rows(); ++top) {
    float* __restrict const sums = &products(top, 0);
    for (int y = 0; y < kSide; ++y) {
      const float* const line = &area(top + y, 0);
      for (Eigen::Index left = 0; left < products.cols(); ++left) {
        float sum = 0;
        for (int x = 0; x < kSide; ++x) sum += patch(y, x) * line[left + x];
        sums[left] += sum;
      }
    }
  }
  // The sum of squared deviations from each place's own mean. The floor of 1 below avoids dividing
  // by zero, or by a negative rounding error, where the area is flat.
  const Plane spread = PatchSums(area.square()) - PatchSums(area).square() / kArea;
  return products / (spread.max(1.0f) * patch.square().sum()).sqrt();
}

// Whether every place away from the peak misfits clearly more.
bool StandsAlone(Plane correlation, const Eigen::Vector2i& peak) {
  constexpr int kSlope = 2;  // Pixels around the peak that still belong to it.
  constexpr float kRatio = 1.5f;
  const float best = correlation(peak.y(), peak.x());
  const Eigen::Vector2i first = (peak.array() - kSlope).max(0);
  const Eigen::Index rows =
      std::min<Eigen::Index>(peak.y() + kSlope + 1, correlation.rows()) - first.y();
  const Eigen::Index columns =
      std::min<Eigen::Index>(peak.x() + kSlope + 1, correlation.cols()) - first.x();
  // -1 is the lowest correlation, so the peak cannot be its own rival. With a best of 0.9 the
  // runner-up must stay below 0.85, because 1.5 * 0.1 is 0.15.
  correlation.block(first.y(), first.x(), rows, columns) = -1;
  return 1 - correlation.maxCoeff() > kRatio * (1 - best);
}

}  // namespace

std::optional<Eigen::Vector2i> SearchPatch(const Plane& plane, const Eigen::Vector2i& pixel,
                                           const Eigen::AlignedBox2i& shifts,
                                           double leastCorrelation) {
  const Eigen::Vector2i corner = pixel.array() - kSide / 2;
  if (shifts.isEmpty() || !Holds(plane, corner, kSide)) return std::nullopt;
  const Eigen::Vector2i lastCorner(plane.cols() - kSide, plane.rows() - kSide);
  const Eigen::AlignedBox2i corners =
      shifts.translated(corner).intersection({Eigen::Vector2i(0, 0), lastCorner});
  if (corners.isEmpty()) return std::nullopt;

  // Brightness near zero keeps the sums of squares exact enough.
  const Patch patch = plane.block<kSide, kSide>(corner.y(), corner.x());
  // The box's size is one less than its count of positions: corners 3 to 7 give 4 + 11 = 15
  // pixels, in which the patch fits at 5 places.
  const Eigen::Vector2i size = corners.sizes().array() + kSide;
  const Plane correlation = Correlate(
      patch, plane.block(corners.min().y(), corners.min().x(), size.y(), size.x()) - patch.mean());

  Eigen::Vector2i peak;
  const float best = correlation.maxCoeff(&peak.y(), &peak.x());
  // The negated comparison refuses a NaN as well.
  if (!(best >= leastCorrelation) || !StandsAlone(correlation, peak)) return std::nullopt;
  return corners.min() + peak - corner;
}

}  // namespace vyr::alignra
