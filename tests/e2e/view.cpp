/*
 * Turns a rendered frame into plain RGB bytes and measures the test scene in them. The constructor
 * renders once and keeps the size and pixels, so the other methods need neither clip nor plugin.
 * Measurements start from a bearing, which becomes a point in one eye's half of the picture and
 * then a pixel.
 */
#include "tests/e2e/view.h"

#include <ostream>

#include "tools/clip_maker/scene/slate.h"
#include "tools/vyr_host/output/unpack.h"

namespace vyr::test {

using clip_maker::Bearing;
using clip_maker::Eye;
using clip_maker::Vec2;

View::View(editor::Clip& clip, const editor::FrameOrder& order) {
  const editor::Frame frame = clip.Render(order);
  m_size = {frame->format.width, frame->format.height};
  m_rgb = host_tool::ToRgb24(*frame, clip.Colour().record);
}

// Rows follow each other without padding. at() throws past the end of the buffer, but x has to be
// below the width, or it reads from a later row.
Rgb View::Pixel(int x, int y) const {
  const size_t offset = 3 * (size_t(y) * m_size.width + x);
  return {m_rgb.at(offset), m_rgb.at(offset + 1), m_rgb.at(offset + 2)};
}

// Each eye is a square of 180 degrees.
Vec2 View::PointOf(Eye eye, Bearing bearing) const {
  // With a height of 80, longitude 45 and latitude 45 in the right eye give x = 80 * 1.75 = 140
  // and y = 80 * 0.25 = 20.
  const double side = m_size.height;
  return {side * ((eye == Eye::kLeft ? 0.5 : 1.5) + bearing.longitude / 180),
          side * (0.5 - bearing.latitude / 180)};
}

Rgb View::At(Eye eye, Bearing bearing) const {
  const Vec2 point = PointOf(eye, bearing);
  return Pixel(int(point.x), int(point.y));
}

int View::FrameNumber(const clip_maker::Rig& rig) const {
  return clip_maker::ReadFrameNumber([&](clip_maker::Vec3 lamp) {
    return At(Eye::kLeft, rig.BodyBearing(Eye::kLeft, lamp))[1] > 127;
  });
}

// Averages the bearings of all matching samples in a grid of 0.1 degree steps, so stray matches
// within reach pull the result towards them.
std::optional<Bearing> View::FindPatch(Eye eye, size_t patch, Bearing expected) const {
  constexpr double kReach = 7;  // degrees
  constexpr double kStep = 0.1;
  constexpr int kColourTolerance = 45;
  Bearing sum;
  int count = 0;
  for (double up = -kReach; up < kReach; up += kStep) {
    for (double right = -kReach; right < kReach; right += kStep) {
      const Bearing bearing = {expected.longitude + right, expected.latitude + up};
      if (Distance(At(eye, bearing), clip_maker::kChartColours[patch]) > kColourTolerance) continue;
      sum = {sum.longitude + bearing.longitude, sum.latitude + bearing.latitude};
      ++count;
    }
  }
  if (count == 0) return std::nullopt;
  return Bearing{sum.longitude / count, sum.latitude / count};
}

// At a scale of 2, pixels (2, 0), (3, 0), (2, 1) and (3, 1) of the larger view are summed into
// pixel (1, 0) here, and the sum is divided by 4.
double View::DifferenceFrom(const View& larger) const {
  const int scale = larger.m_size.width / m_size.width;
  std::vector<double> reduced(m_rgb.size());
  for (int y = 0; y < m_size.height * scale; ++y) {
    for (int x = 0; x < m_size.width * scale; ++x) {
      const size_t offset = 3 * (size_t(y / scale) * m_size.width + x / scale);
      const Rgb pixel = larger.Pixel(x, y);
      for (size_t c = 0; c < pixel.size(); ++c) reduced[offset + c] += pixel[c];
    }
  }
  double sum = 0;
  for (size_t i = 0; i < m_rgb.size(); ++i)
    sum += std::abs(reduced[i] / (scale * scale) - m_rgb[i]);
  return sum / m_rgb.size();
}

int Distance(Rgb a, Rgb b) {
  return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
}

void PrintTo(const View& view, std::ostream* stream) {
  *stream << "a picture of " << view.Size().width << "x" << view.Size().height;
}

}  // namespace vyr::test
