/*
 * Checks the functions that turn rows of a coordinate map into pixels, for several pixel formats,
 * layouts and SIMD levels. A Frame holds a source picture, and its Render fills a map from a
 * PointRule, picks the row function for a format and level, and returns the raw destination bytes.
 * Vector results are compared with the scalar rows, with one another, or with a second picture
 * built so that the answer must be the same. Scatter supplies sampling points that look random but
 * repeat exactly, which lets separate renders be compared. The later tests use hand-made
 * expectations for weights, layouts and the border between the eyes.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <functional>

#include "optra/engine_views.h"
#include "platform/system.h"
#include "tests/optra/engine_support.h"

namespace vyr::test {
namespace {

using enum EPixelFormat;
using PointRule = std::function<SourcePoint(int column, int row)>;

// May be empty on a processor with neither extension. Loops over it then check nothing, and a test
// that needs at least one level takes it with at(0), which throws.
std::vector<ESimdLevel> VectorLevels() {
  std::vector<ESimdLevel> levels;
  if (platform::HasSse41()) levels.push_back(ESimdLevel::kSse41);
  if (platform::HasAvx2()) levels.push_back(ESimdLevel::kAvx2);
  return levels;
}

std::vector<ESimdLevel> AllLevels() {
  std::vector<ESimdLevel> levels = VectorLevels();
  levels.push_back(ESimdLevel::kScalar);
  return levels;
}

// A frame with any map. Its buffers end with their last pixel, for the address sanitizer.
struct Frame {
  EPixelFormat format;
  PictureSize sourceSize;
  PictureSize output;
  ELayout layout = ELayout::kSideBySide;
  int padding = 0;  // Bytes after each destination row.
  // Made from the format and size above it, so it has to stay below them. Tests that need other
  // content replace it before rendering.
  Bytes source = NoiseBytes(MinimumRowBytes(format, sourceSize.width) * sourceSize.height);

  Bytes Render(ESimdLevel simd, const PointRule& rule) {
    // The map has to be allocated before its rows are filled, and the whole map is ready before
    // any pixel is rendered.
    KroCoordinateFullMap map(output);
    EXPECT_TRUE(map.Allocate());
    for (int row = 0; row < output.height; ++row) {
      for (int column = 0; column < output.width; ++column) {
        map.RowToFill(row).Set(column, rule(column, row));
      }
    }
    // Swapped RGB exists here as an output only; its source is plain RGB24.
    const EPixelFormat input = format == kRgb24Swapped ? kRgb24 : format;
    const auto in = CreateView(input, true, true), out = CreateView(input, true, false);
    // Only RGB output follows the layout. YCbCr pictures keep the map's size whatever the layout
    // says.
    const PictureSize size = IsRgb(input) ? DestinationSize(output, layout) : output;
    const int rowBytes = MinimumRowBytes(format, size.width) + padding;
    // Bytes that no row function touches keep this fill, so a comparison of whole buffers also
    // catches writes into padding or unused areas.
    Bytes destination(rowBytes * size.height, kUnwritten);
    in->Attach(source.data(), sourceSize.width, sourceSize.height,
               source.size() / sourceSize.height);
    out->Attach(destination.data(), size.width, size.height, rowBytes);
    SelectRowFunction(input, format, simd)({*in, *out, format, output, layout, &map, nullptr}, 0,
                                           output.height);
    return destination;
  }
};

int LargestDifference(EPixelFormat format, const Bytes& a, const Bytes& b) {
  // These formats hold little-endian words, so two bytes are joined before subtracting: 0x34, 0x12
  // is 0x1234. Compared by bytes, 0x0100 and 0x00FF would seem 255 apart instead of 1. Both
  // buffers must have the same size.
  const bool words = format == kRgb48 || format == kV216;
  int largest = 0;
  for (size_t i = 0; i < a.size(); i += words ? 2 : 1) {
    const auto value = [&](const Bytes& bytes) {
      return bytes[i] + (words ? bytes[i + 1] << 8 : 0);
    };
    largest = std::max(largest, std::abs(value(a) - value(b)));
  }
  return largest;
}

// The same for each call with the same pixel. In 1/64 pixel, which single precision holds exactly.
double Scatter(int column, int row, int salt, double from, double to) {
  // Each pixel has a seed of its own while columns stay below 1000 and rows below 100. `salt`
  // gives x, y and weight separate sequences.
  std::minstd_rand random(1 + column + 1000 * row + 100'000 * salt);
  random.discard(3);
  // `to` itself is not reached: 3.5 to 42.5 has 39 * 64 = 2496 steps, the last at 42.5 - 1/64. The
  // span must be at least 1/64, or the remainder divides by zero.
  return from + random() % static_cast<int>((to - from) * 64) / 64.0;
}

// The picture with its edge cells (pixels, or pairs in YUY2) repeated `margin` pixels outward.
Bytes Extended(const Frame& frame, int margin) {
  const int cellPixels = frame.format == kYuy2 ? 2 : 1;
  const int pixelBytes = MinimumRowBytes(frame.format, 1);
  const auto [width, height] = frame.sourceSize;
  Bytes extended;
  for (int y = -margin; y < height + margin; ++y) {
    const uint8_t* row = &frame.source[std::clamp(y, 0, height - 1) * width * pixelBytes];
    for (int x = -margin; x < width + margin; ++x) {
      // Tells the first pixel of a YUY2 pair from the second. This works only while `margin` is
      // even, as the picture must begin with a whole pair.
      const int phase = (x + margin) % cellPixels;
      const int sameKind = std::clamp(x, phase, width - cellPixels + phase);
      // The first byte, luma in YUY2, comes from the nearest pixel, the rest from the nearest
      // pixel of the same place in a pair. With width 10, x = -3 takes luma from column 0 and Cr
      // from column 1; x = 10 takes luma from column 9 and Cb from column 8. In RGB both are the
      // same pixel.
      extended.push_back(row[std::clamp(x, 0, width - 1) * pixelBytes]);
      extended.insert(extended.end(), row + sameKind * pixelBytes + 1,
                      row + (sameKind + 1) * pixelBytes);
    }
  }
  return extended;
}

class VectorRows : public testing::TestWithParam<EPixelFormat> {};
INSTANTIATE_TEST_SUITE_P(Formats, VectorRows,
                         testing::Values(kRgb24, kRgb24Swapped, kRgb48, kYuy2, kV216));

TEST_P(VectorRows, AgreeWithTheScalarRowsInsideThePicture) {
  // Widths below, at and above a group of eight, so that the leftover pixels at the end of a row
  // are covered as well.
  for (const int width : {1, 3, 8, 13, 67}) {
    Frame frame = {GetParam(), {46, 23}, {width, 40}, ELayout::kSingle, 6};
    // The scalar rows make the chroma of black neutral, so luma is kept away from it.
    if (IsYCbCr422(GetParam())) {
      const size_t pixelBytes = MinimumRowBytes(GetParam(), 1);
      // Luma is the first byte in YUY2. In V216 it is the second word, whose high byte is byte 3.
      // Setting the top bit keeps it at half scale or more.
      for (size_t i = GetParam() == kYuy2 ? 0 : 3; i < frame.source.size(); i += pixelBytes) {
        frame.source[i] |= 0x80;
      }
    }
    const PointRule rule = [](int column, int row) -> SourcePoint {
      // Of the range from -1 to 3, about a quarter clamps to 0, half to 1, and the rest fades.
      const double weight = std::clamp(Scatter(column, row, 2, -1, 3), 0.0, 1.0);
      // With weight 0 the coordinates may be anything, even NaN, and must not affect the result.
      // Row 7 has no source at all.
      if (row == 7 || weight < 0.1) return {NAN, -1e30, 0};
      return {Scatter(column, row, 0, 3.5, 42.5), Scatter(column, row, 1, 1.5, 21.5), weight};
    };
    const Bytes scalar = frame.Render(ESimdLevel::kScalar, rule);
    for (const ESimdLevel simd : VectorLevels()) {
      EXPECT_LE(LargestDifference(GetParam(), frame.Render(simd, rule), scalar), 1) << width;
    }
  }
}

// Whether a group takes the wide loads or fetches tap by tap depends on all of its pixels.
TEST_P(VectorRows, GiveAPixelTheSameValueWhateverItsGroup) {
  for (const PictureSize size : {PictureSize{38, 9}, {37, 5}, {2, 1}, {5, 4}, {8, 4}}) {
    Frame frame = {GetParam(), size, {2 * 64, 60}};
    // Eight neighbouring columns share one random start and advance by a quarter pixel, like a
    // real map. The starts reach two pixels past the picture on each side.
    const PointRule sweep = [size](int column, int row) -> SourcePoint {
      return {Scatter(column / 8, row, 0, -2, size.width + 2) + column % 8 * 0.25,
              Scatter(column / 8, row, 1, -2, size.height + 2), 1};
    };
    // Every fourth pixel is moved to the picture's corner, so each group of four holds an edge
    // pixel while the other three keep their points.
    const PointRule besideAnEdge = [&](int column, int row) {
      return column % 4 == 3 ? SourcePoint{0, 0, 1} : sweep(column, row);
    };
    const Bytes reference = frame.Render(VectorLevels().at(0), besideAnEdge);
    for (const ESimdLevel simd : VectorLevels()) {
      const Bytes rendered = frame.Render(simd, sweep);
      for (size_t i = 0; i < rendered.size(); ++i) {
        // Skips the pixels that were moved. The output is 128 wide without padding, so the pixel's
        // index modulo 4 equals its column's.
        if (i / MinimumRowBytes(GetParam(), 1) % 4 == 3) continue;
        ASSERT_EQ(rendered[i], reference[i]) << size.width << ": byte " << i;
      }
    }
  }
}

TEST(VectorRowEdges, RepeatTheEdgeSamples) {
  // The points lie up to 4 pixels outside, so 16 leaves room for the kernel inside the extended
  // picture. It is even, as Extended requires.
  constexpr int kMargin = 16;
  for (const EPixelFormat format : {kRgb24, kRgb48, kYuy2}) {
    Frame frame = {format, {10, 6}, {64, 20}};
    Frame extended = {format, {10 + 2 * kMargin, 6 + 2 * kMargin}, frame.output};
    extended.source = Extended(frame, kMargin);
    const auto rule = [](double shift) -> PointRule {
      // Both renders draw the same scattered points. The shift of 16 only makes up for the margin,
      // and sums in 1/64 pixel stay exact.
      return [shift](int column, int row) -> SourcePoint {
        return {Scatter(column, row, 0, -4, 14) + shift, Scatter(column, row, 1, -4, 10) + shift,
                1};
      };
    };
    for (const ESimdLevel simd : VectorLevels()) {
      EXPECT_EQ(frame.Render(simd, rule(0)), extended.Render(simd, rule(kMargin)));
    }
  }
}

TEST(Rows, V216NeverReachesIntoTheOtherEye) {
  Frame frame = {kV216, {40, 8}, {72, 4}};
  const PointRule alternate = [](int column, int row) -> SourcePoint {
    // At least 1/64 and less than 6 pixels from the middle at column 20, so kernels near it would
    // reach across if nothing stopped them.
    const double fromMiddle = Scatter(column / 8, row, 0, 1.0 / 64, 6);
    return {column % 2 == row % 2 ? 20 - fromMiddle : 20 + fromMiddle, 4.25, 1};
  };
  for (const ESimdLevel simd : AllLevels()) {
    Frame repainted = frame;
    // A V216 row of 40 pixels has 160 bytes; the last 80 are the right eye.
    for (int row = 0; row < 8; ++row) std::fill_n(&repainted.source[row * 160 + 80], 80, 0x33);
    const Bytes before = frame.Render(simd, alternate), after = repainted.Render(simd, alternate);
    for (int pixel = 0; pixel < 72 * 4; ++pixel) {
      const bool fromLeftEye = pixel % 2 == pixel / 72 % 2;
      // Works both ways: pixels from the left eye must not change, and those from the right eye
      // must, which shows that the repainting had an effect.
      EXPECT_EQ(std::equal(&before[4 * pixel], &before[4 * pixel] + 4, &after[4 * pixel]),
                fromLeftEye);
    }
  }
}

// Pixel centres lie at one half, so no interpolation between pixels is needed.
SourcePoint Identity(int column, int row) { return {column + 0.5, row + 0.5, 1}; }

TEST(Rows, PixelCentresReproduceThePictureInEveryFormat) {
  for (const ESimdLevel simd : AllLevels()) {
    for (const EPixelFormat format : {kRgb24, kRgb48, kYuy2, kV210, kV216}) {
      Frame frame = {format, {48, 6}, {48, 6}};
      for (size_t i = 0; i < frame.source.size(); ++i) {
        if (format == kV210 && i % 4 == 3)
          frame.source[i] &= 0x3F;                                // Two bits of a word are spare.
        if (format == kYuy2 && i % 2 == 0) frame.source[i] |= 1;  // Black would lose its chroma.
      }
      EXPECT_EQ(frame.Render(simd, Identity), frame.source) << static_cast<int>(format);
    }
  }
}

TEST(Rows, WeightsFadeLumaToBlackAndNoSourceIsNeutral) {
  const struct {
    // Halves are cut: 31, 20, 11 become 15, 10, 5 in swapped order. YUY2 luma 101 becomes 50
    // beside unchanged chroma 40. The V216 luma word 0x0804 becomes 0x0402.
    EPixelFormat format;
    Bytes source, expected;  // Weighed by 1/2 and by 1/1000000, then two pixels without source.
  } cases[] = {
      {kRgb24Swapped, {11, 20, 31, 9, 9, 9}, {15, 10, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {kYuy2, {101, 40, 200, 50}, {50, 40, 0, 128, 0, 128, 0, 128}},
      {kV216, {1, 2, 4, 8, 1, 2, 4, 8}, {1, 2, 2, 4, 0, 128, 0, 0, 0, 128, 0, 0, 0, 128, 0, 0}},
      // Cb 1, Y 8, Cr 16, Y 9. Faded to black, the second pixel keeps its chroma.
      {kV210, {1, 32, 0, 1, 9, 0, 0, 0}, {1, 16, 0, 1, 0, 0, 8, 0, 0, 2, 0, 0}},
  };
  for (const auto& c : cases) {
    Frame frame = {c.format, {2, 1}, {4, 1}};
    frame.source = c.source;
    Bytes expected = c.expected;
    // A row can be longer than the bytes listed; whatever follows them must be zero, not the fill.
    expected.resize(MinimumRowBytes(c.format, 4));
    const PointRule rule = [](int column, int) {
      return column < 2 ? SourcePoint{column + 0.5, 0.5, column == 0 ? 0.5 : 1e-6} : SourcePoint{};
    };
    EXPECT_EQ(frame.Render(ESimdLevel::kScalar, rule), expected) << static_cast<int>(c.format);
  }
}

// The middle, column 13, lies inside a group of either size.
TEST(Rows, LayoutsPutEachRgbPixelInItsPlace) {
  constexpr int kWidth = 26, kHeight = 6;
  for (const ESimdLevel simd : AllLevels()) {
    for (const EPixelFormat format : {kRgb24, kRgb48}) {
      for (const ELayout layout :
           {ELayout::kStacked, ELayout::kStackedHalf, ELayout::kSingleCentred}) {
        Frame frame = {format, {kWidth, kHeight}, {kWidth, kHeight}, layout};
        const PictureSize size = DestinationSize(frame.output, layout);
        const int bytes = MinimumRowBytes(format, 1);
        const int rowStep = layout == ELayout::kStackedHalf ? 2 : 1;
        Bytes expected(size.width * size.height * bytes, kUnwritten);
        for (int row = 0; row < kHeight; row += rowStep) {
          for (int column = 0; column < kWidth; ++column) {
            const bool lower = layout != ELayout::kSingleCentred && column >= 13;
            // Each eye is 13 columns wide and is centred in 26, which leaves 6.5 on a side. The
            // left eye starts at column 6 and the right eye at 13 - 6 = 7, so the two are one
            // column apart.
            const int x = column + (layout == ELayout::kSingleCentred ? 13 : lower ? -6 : 6);
            // Stacked, source row 2 goes to rows 2 and 8; at half height it goes to rows 1 and 4,
            // and odd rows are left out.
            const int y = (row + (lower ? kHeight : 0)) / rowStep;
            std::copy_n(&frame.source[(row * kWidth + column) * bytes], bytes,
                        &expected[(y * size.width + x) * bytes]);
          }
        }
        EXPECT_EQ(frame.Render(simd, Identity), expected) << static_cast<int>(layout);
      }
    }
    // YUY2 ignores the layout, so a stacked request must give the same bytes as side by side.
    Frame yuy2 = {kYuy2, {kWidth, kHeight}, {kWidth, kHeight}};
    const Bytes sideBySide = yuy2.Render(simd, Identity);
    yuy2.layout = ELayout::kStackedHalf;
    EXPECT_EQ(yuy2.Render(simd, Identity), sideBySide);
  }
  EXPECT_EQ(SelectRowFunction(kGpuYCbCr8, kRgb24, ESimdLevel::kScalar), nullptr);
}

// Rows are rendered at the same time, so no two may write the same pixel.
TEST(Rows, TheMiddleRowOfAnOddStackedHeightBelongsToTheUpperEye) {
  Frame frame = {kRgb24, {6, 3}, {6, 3}, ELayout::kStackedHalf};
  const Bytes rendered = frame.Render(ESimdLevel::kScalar, Identity);
  Bytes expected(6 * 3, kUnwritten);
  // Source row 2 of the left eye lands in output row 2 / 2 = 1, one pixel in from the left. The
  // other eye's first row would fall at 3 / 2, on the same output row, but no pixel of it may
  // appear there.
  std::copy_n(&frame.source[2 * 6 * 3], 3 * 3, &expected[3]);
  EXPECT_EQ(Bytes(&rendered[6 * 3], &rendered[2 * 6 * 3]), expected);
}

}  // namespace
}  // namespace vyr::test
