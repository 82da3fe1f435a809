#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "tools/clip_maker/rig.h"
#include "tools/vyr_host/editor/clip.h"

namespace vyr::test {

using Rgb = std::array<uint8_t, 3>;

// A rendered frame as a viewer sees it, and measurements of the clip maker's scene in it.
class View {
 public:
  explicit View(editor::Clip& clip, const editor::FrameOrder& order = {});

  editor::Size Size() const { return m_size; }
  Rgb Pixel(int x, int y) const;
  Rgb At(clip_maker::Eye eye, clip_maker::Bearing bearing) const;

  // The number on the slate.
  int FrameNumber(const clip_maker::Rig& rig) const;

  // The middle of what has the colour of a patch of the slate's chart, near where it is expected.
  std::optional<clip_maker::Bearing> FindPatch(clip_maker::Eye eye, size_t patch,
                                               clip_maker::Bearing expected) const;

  // The mean difference of a component from the mean of what the pixel covers in `larger`, whose
  // size is a multiple of this one's.
  double DifferenceFrom(const View& larger) const;

  bool operator==(const View&) const = default;

 private:
  clip_maker::Vec2 PointOf(clip_maker::Eye eye, clip_maker::Bearing bearing) const;

  editor::Size m_size;
  std::vector<uint8_t> m_rgb;
};

// The largest difference of a component.
int Distance(Rgb a, Rgb b);

// Keeps a failed comparison from printing the pictures.
void PrintTo(const View& view, std::ostream* stream);

}  // namespace vyr::test
