#include "standins/alignra/pyramid.h"

#include <algorithm>
#include <cstdint>

namespace vyr::alignra {
namespace {

using Row = Eigen::Array<float, 1, Eigen::Dynamic>;

// The rows of the picture's brightness, each pixel the mean of a square.
class ShrunkRows {
 public:
  ShrunkRows(const CalibImage& image, int shrink)
      : m_image(image), m_shrink(shrink), m_sums(static_cast<size_t>(image.width) * 3) {}

  void operator()(Eigen::Index y, Row& row) {
    const uint8_t* bytes = m_image.pixels + y * m_shrink * m_image.stride;
    std::copy_n(bytes, m_sums.size(), m_sums.begin());
    for (int i = 1; i < m_shrink; ++i) {
      bytes += m_image.stride;
      std::transform(m_sums.begin(), m_sums.end(), bytes, m_sums.begin(), std::plus<uint16_t>());
    }
    // Green counts twice; red and blue count alike, so that their order does not matter.
    const float scale = 0.25f / static_cast<float>(m_shrink * m_shrink);
    const uint16_t* rgb = m_sums.data();
    for (float& pixel : row) {
      int sum = 0;
      for (int i = 0; i < m_shrink; ++i, rgb += 3) sum += rgb[0] + 2 * rgb[1] + rgb[2];
      pixel = static_cast<float>(sum) * scale;
    }
  }

 private:
  const CalibImage& m_image;
  int m_shrink;
  std::vector<uint16_t> m_sums;  // Down the columns.
};

// The rows of a plane at half its size.
struct HalvedRows {
  const Plane& plane;

  void operator()(Eigen::Index y, Row& row) const {
    const float* const upper = &plane(2 * y, 0);
    const float* const lower = &plane(2 * y + 1, 0);
    for (Eigen::Index x = 0; x < row.size(); ++x) {
      row[x] = (upper[2 * x] + upper[2 * x + 1] + lower[2 * x] + lower[2 * x + 1]) / 4;
    }
  }
};

// The source's rows under the kernel (1 2 1) / 4 in both directions. Each worker has its own copy
// of the source and keeps only three of its rows.
template <typename Rows>
Plane Softened(Eigen::Index height, Eigen::Index width, const Rows& source, KroQueueThread& pool) {
  Plane plane(height, width);
  pool.Run(RangeTask(static_cast<uint32_t>(height), [&](Eigen::Index first, Eigen::Index end) {
    if (first == end) return;
    Rows read = source;
    Row above(width), here(width), below(width);
    read(std::max<Eigen::Index>(first - 1, 0), here);
    read(first, below);
    for (Eigen::Index y = first; y < end; ++y) {
      above.swap(here);
      here.swap(below);
      read(std::min(y + 1, height - 1), below);
      above = (above + 2 * here + below) / 4;
      const Eigen::Index inner = width - 2;
      plane.row(y) << above[0],
          (above.head(inner) + 2 * above.segment(1, inner) + above.tail(inner)) / 4,
          above[width - 1];
    }
  }));
  return plane;
}

}  // namespace

std::vector<Level> BuildPyramid(const CalibImage& image, int firstShrink, int halvings,
                                KroQueueThread& pool) {
  std::vector<Level> levels;
  levels.push_back({Softened(image.height / firstShrink, image.width / firstShrink,
                             ShrunkRows(image, firstShrink), pool),
                    firstShrink});
  for (int i = 0; i < halvings; ++i) {
    const Plane& finer = levels.back().plane;
    levels.push_back({Softened(finer.rows() / 2, finer.cols() / 2, HalvedRows{finer}, pool),
                      2 * levels.back().shrink});
  }
  return levels;
}

}  // namespace vyr::alignra
