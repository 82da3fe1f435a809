/*
 * Finds the same details of the scene in both image circles. The picture is shrunk into a pyramid
 * whose coarsest level is cut into cells, and a cell inside the used circle gives at most one
 * corner. The corner is searched for among the shifts that the lenses allow, then tracked level by
 * level down to the finest. Threads share one read-only Matcher and write to separate slots, which
 * are collected in order at the end.
 */
#include "standins/alignra/matcher.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "foundation/host_environment.h"
#include "foundation/parallel_for.h"
#include "standins/alignra/corner.h"
#include "standins/alignra/patch_search.h"
#include "standins/alignra/patch_tracker.h"

namespace vyr::alignra {
namespace {

// The work is a few milliseconds; more threads would take longer to start than they save.
constexpr uint32_t kMostThreads = 8;
constexpr int kSmallestSide = 32;

std::vector<Level> PyramidFor(const CalibImage& image, double diameter, const Settings& settings,
                              KroQueueThread& pool) {
  // With a diameter of 3600, a working diameter of 2000 and a search diameter of 500, shrink is 2
  // and leaves 1800 pixels; two halvings bring that to 450, a total reduction of 8.
  const int shrink = static_cast<int>(std::ceil(diameter / settings.workingDiameter));
  int halvings = 0;
  while (diameter / (shrink << halvings) > settings.searchDiameter) ++halvings;
  if (std::min(image.width, image.height) / (shrink << halvings) < kSmallestSide) return {};
  return BuildPyramid(image, shrink, halvings, pool);
}

// Refers to the pyramid and the settings without copying them, so both must outlive it.
class Matcher {
 public:
  // A used radius of 1600, a shrink of 8 and 40 corners across give cells of 10 coarse pixels. The
  // minimum of 2 also keeps the loops in Cells advancing.
  Matcher(const std::vector<Level>& pyramid, const OPTRA_T& calibration, const Settings& settings)
      : m_pyramid(pyramid),
        m_coarse(pyramid.back()),
        m_lenses(calibration),
        m_settings(settings),
        m_usedRadius(m_lenses.left.RadiusAt(UsedHalfAngle(calibration, settings))),
        m_cellSide(std::max(static_cast<int>(std::lround(2 * m_usedRadius / m_coarse.shrink /
                                                         settings.cornersAcross)),
                            2)) {}

  // The cells of the coarse level that lie in the used part of the left circle.
  std::vector<Eigen::Vector2i> Cells() const {
    std::vector<Eigen::Vector2i> cells;
    for (int y = 0; y < m_coarse.plane.rows(); y += m_cellSide) {
      for (int x = 0; x < m_coarse.plane.cols(); x += m_cellSide) {
        const Point middle = (Point(x, y).array() + m_cellSide / 2.0) * m_coarse.shrink;
        if ((middle - m_lenses.left.Centre()).norm() < m_usedRadius) cells.emplace_back(x, y);
      }
    }
    return cells;
  }

  std::optional<Eigen::Vector2i> CornerIn(const Eigen::Vector2i& cell) const {
    return FindCorner(m_coarse.plane, cell, m_cellSide, m_settings.leastContrast);
  }

  std::optional<Match> MatchOf(const Eigen::Vector2i& corner) const {
    // The middle of the coarse pixel: pixel 10 at a shrink of 8 lies at 84.
    const Point left = (corner.cast<double>().array() + 0.5) * m_coarse.shrink;
    const auto shift =
        SearchPatch(m_coarse.plane, corner, PossibleShifts(left), m_settings.leastCorrelation);
    if (!shift) return std::nullopt;
    return Refine(left, shift->cast<double>() * m_coarse.shrink);
  }

 private:
  // From infinitely far to the nearest, widened by the misalignment; in coarse pixels.
  Eigen::AlignedBox2i PossibleShifts(const Point& left) const {
    const Direction far = m_lenses.left.Unproject(left);
    // Seen from the right eye, a nearer point moves towards -x.
    const Direction near = far - Radians(m_settings.largestParallax) * Direction::UnitX();
    Eigen::AlignedBox2d shifts(m_lenses.right.Project(far) - left);
    shifts.extend(m_lenses.right.Project(near.normalized()) - left);
    const double margin =
        Radians(m_settings.largestMisalignment) * m_lenses.right.PixelsPerRadian();
    // The default box is empty, which SearchPatch answers with nothing.
    if (!(shifts.min().allFinite() && shifts.max().allFinite())) return {};
    const auto coarse = [this](const Eigen::Array2d& shift) -> Eigen::Vector2i {
      // Limits the shift before the cast, because converting a double beyond the range of int is
      // undefined.
      const auto farthest = static_cast<double>(m_coarse.plane.cols());
      return (shift / m_coarse.shrink).round().max(-farthest).min(farthest).cast<int>();
    };
    return {coarse(shifts.min().array() - margin), coarse(shifts.max().array() + margin)};
  }

  std::optional<Match> Refine(const Point& left, Eigen::Vector2d shift) const {
    std::optional<Match> match;
    for (auto level = m_pyramid.rbegin(); level != m_pyramid.rend(); ++level) {
      const double shrink = level->shrink;
      const Eigen::Vector2i centre = (left / shrink).cast<int>();
      const auto tracked =
          TrackPatch(level->plane, centre, shift / shrink, m_settings.leastCorrelation);
      if (!tracked) return std::nullopt;
      shift = tracked->shift * shrink;
      // No half pixel is added: the tracked patch has an even side, so its middle is the corner
      // between four pixels, at exactly `centre`. The left point is reported from there, since the
      // cast may have moved it.
      const Point place = centre.cast<double>() * shrink;
      // Each finer level overwrites the match. A covariance grows with the square of the shrink.
      match = {place, place + shift, tracked->covariance * (shrink * shrink)};
    }
    return match;
  }

  // Members are initialised in this order: the used radius needs the lenses, and the cell side
  // needs the radius and the coarse level.
  const std::vector<Level>& m_pyramid;
  const Level& m_coarse;
  LensPair m_lenses;
  const Settings& m_settings;
  double m_usedRadius;
  int m_cellSide;
};

}  // namespace

double UsedHalfAngle(const OPTRA_T& calibration, const Settings& settings) {
  // A patch that reached the circle's rim would match the rim, not the scene.
  constexpr double kClearOfRim = 0.88;
  // A lens of 190 degrees allows 167.2, so a setting of 140 yields 70 and one of 180 yields 83.6,
  // before conversion to radians.
  return Radians(std::min(settings.fieldOfView,
                          kClearOfRim * calibration.FOV / kMillidegreesPerDegree)) /
         2;
}

Matching FindMatches(const CalibImage& image, const OPTRA_T& calibration,
                     const Settings& settings) {
  const uint32_t threads = std::min(GetWorkerCount(), kMostThreads);
  KroQueueThread pool(threads, threads);
  const double diameter = calibration.img_c_diameter / calibration.AOV_input_width * image.width;
  const std::vector<Level> pyramid = PyramidFor(image, diameter, settings, pool);
  if (pyramid.empty()) return {};

  const Matcher matcher(pyramid, calibration, settings);
  const std::vector<Eigen::Vector2i> cells = matcher.Cells();
  // One slot per cell needs no lock; the corner count is shared and therefore atomic.
  std::vector<std::optional<Match>> found(cells.size());
  std::atomic<size_t> corners = 0;
  ParallelFor(pool, cells.size(), [&](size_t i) {
    if (const auto corner = matcher.CornerIn(cells[i])) {
      ++corners;
      found[i] = matcher.MatchOf(*corner);
    }
  });

  // In the order of the cells, whichever thread came first.
  Matching matching = {corners, {}};
  for (const auto& match : found) {
    if (match) matching.matches.push_back(*match);
  }
  return matching;
}

}  // namespace vyr::alignra
