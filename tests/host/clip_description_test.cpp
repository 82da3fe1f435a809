/*
 * Checks the list of output sizes that a clip offers and the scale divisor that belongs to each
 * width.
 */
#include "host/clip/clip_description.h"

#include <gmock/gmock.h>

namespace vyr::test {
namespace {

TEST(ClipDescription, OffersEvenWidthsDownToAHundred) {
  // Each width is the first one halved again and rounded down to an even number: 3000 / 8 = 375
  // gives 374. The list ends before a width falls below 100. A single lens gives squares, here
  // from the shorter side.
  const struct {
    PictureSize source;
    bool singleLens;
    std::vector<int> widths;
  } cases[] = {
      {{7680, 4320}, false, {7680, 3840, 1920, 960, 480}},
      {{3000, 2000}, false, {3000, 1500, 750, 374, 186}},
      {{1500, 1000}, true, {1000, 500, 250, 124}},
      {{201, 200}, false, {200, 100}},
      {{99, 99}, false, {}},
  };
  for (const auto& [source, singleLens, widths] : cases) {
    ClipDescription clip;
    clip.sourceSize = source;
    clip.lens.isSingle = singleLens;
    for (size_t index = 0; index < widths.size(); ++index) {
      const PictureSize size = {widths[index], singleLens ? widths[index] : widths[index] / 2};
      EXPECT_EQ(clip.GetOutputSize(index), size);
      EXPECT_EQ(clip.GetScaleDivisor(size.width), 1 << index);
      // This width is even too, so it is refused because it is not on the list.
      EXPECT_EQ(clip.GetScaleDivisor(size.width + 2), std::nullopt);
    }
    EXPECT_EQ(clip.GetOutputSize(widths.size()), std::nullopt);
  }
}

}  // namespace
}  // namespace vyr::test
