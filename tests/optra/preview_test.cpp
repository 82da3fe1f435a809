/*
 * Checks the quick preview, which copies every step-th source pixel without projection and
 * exchanges the eyes or cuts out a square. A Preview owns noise as its source, a destination
 * filled with kUnwritten and the request that points into both. ExpectPreviews sends such requests
 * through an engine and compares each output pixel with the source pixel that a table of columns
 * and rows names for it. The refusal test damages a request first and then looks for any written
 * byte, while the last test uses the checked entry point with the engine's own format.
 */
#include <gmock/gmock.h>

#include "tests/optra/engine_support.h"

namespace vyr::test {
namespace {

using enum EPixelFormat;
using testing::Each;

// Stands in the column and row tables for an output pixel that has no source and must be black.
constexpr int kBlack = -1;

// A preview of noise into padded rows. The source ends with its last pixel.
struct Preview {
  static constexpr int kPadding = 24;

  // The initialisers build on one another: the buffers need `pixelBytes`, and the request takes
  // pointers into both buffers. The members must therefore keep their order, and a copied Preview
  // would still point into the first one's buffers.
  Preview(EPixelFormat format, PictureSize from, int step, PictureSize to)
      : pixelBytes(MinimumRowBytes(format, 1)),
        source(NoiseBytes(pixelBytes * from.width * from.height)),
        destination((pixelBytes * to.width + kPadding) * to.height, kUnwritten),
        request{format,
                source.data(),
                from.width,
                from.height,
                pixelBytes * from.width,
                destination.data(),
                step,
                to.width,
                to.height,
                pixelBytes * to.width + kPadding} {}

  Bytes SourcePixel(int column, int row) const {
    if (column == kBlack || row == kBlack) {
      // Black in YCbCr is zero luma with chroma at mid-scale: 128 in a byte, or the little-endian
      // word 0x8000 in V216.
      if (request.format == kRgb24) return {0, 0, 0};
      return request.format == kYuy2 ? Bytes{0, 128} : Bytes{0, 128, 0, 0};
    }
    // at() throws for a table entry outside the source instead of reading past the buffer.
    const uint8_t* pixel = &source.at(row * request.sourceRowBytes + column * pixelBytes);
    return {pixel, pixel + pixelBytes};
  }

  Bytes Pixel(int column, int row) const {
    const uint8_t* pixel = &destination.at(row * request.rowBytes + column * pixelBytes);
    return {pixel, pixel + pixelBytes};
  }

  int pixelBytes;
  Bytes source;
  Bytes destination;
  PreviewRequest request;
};

struct PreviewCase {
  std::vector<EPixelFormat> formats;
  PictureSize source;
  int step;
  // The tables also set the output size: ten columns and three rows ask for a 10 by 3 preview.
  std::vector<int> columns;  // Of the source, for each output column.
  std::vector<int> rows;
};

void ExpectPreviews(LensType lens, std::initializer_list<PreviewCase> cases) {
  const auto engine = MakeEngine(IdealClip(lens));
  for (const PreviewCase& c : cases) {
    for (const EPixelFormat format : c.formats) {
      SCOPED_TRACE(testing::Message()
                   << "case " << &c - cases.begin() << ", format " << int(format));
      const int width = c.columns.size(), height = c.rows.size();
      Preview preview(format, c.source, c.step, {width, height});
      ASSERT_TRUE(engine->SwapLeftRight(preview.request));
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          ASSERT_EQ(preview.Pixel(x, y), preview.SourcePixel(c.columns[x], c.rows[y]))
              << x << ", " << y;
        }
      }
      // The last byte is padding. It must keep its fill for a single lens and be overwritten for a
      // dual lens.
      EXPECT_EQ(preview.destination.back() == kUnwritten, lens == LensType::kSingle);
    }
  }
}

TEST(Preview, ExchangesTheEyesOfADualLens) {
  // The output starts with the right half: 8 columns give 4 to 7, then 0 to 3. Seven rows are cut
  // to the middle four, from (7 - 4) / 2 = 1. YCbCr pixels move as pairs, so step 4 goes from
  // columns 20, 21 to 28, 29, and an odd middle column or pair stays black.
  ExpectPreviews(
      LensType::kDualWide,
      {
          {{kRgb24, kYuy2, kV216}, {8, 7}, 1, {4, 5, 6, 7, 0, 1, 2, 3}, {1, 2, 3, 4}},
          {{kRgb24}, {20, 10}, 4, {10, 14, kBlack, 0, 4}, {0, 4}},
          {{kYuy2, kV216}, {40, 20}, 4, {20, 21, 28, 29, kBlack, kBlack, 0, 1, 8, 9}, {0, 4, 8}},
          // Column 5 carries Cr, so it cannot start a pair.
          {{kYuy2, kV216}, {10, 5}, 1, {6, 7, 8, 9, kBlack, kBlack, 0, 1, 2, 3}, {0}},
          // Beyond the source: lower than half its width, and sampled too coarsely.
          {{kRgb24, kYuy2, kV216}, {8, 2}, 1, {4, 5, 6, 7, 0, 1, 2, 3}, {kBlack, 0, 1, kBlack}},
          {{kRgb24}, {8, 4}, 3, {4, 7, kBlack, 0, 3, 6}, {0, 3, kBlack}},
      });
}

TEST(Preview, CutsTheSquareOutOfASingleLens) {
  // The 9 by 9 square in 16 columns starts at (16 - 9) / 2 = 3. For YCbCr it starts at 2, the even
  // column below, since a pair cannot be split.
  ExpectPreviews(LensType::kSingle,
                 {
                     {{kRgb24}, {16, 9}, 2, {3, 5, 7, 9}, {0, 2, 4, 6}},
                     {{kYuy2, kV216}, {16, 9}, 2, {2, 3, 6, 7}, {0, 2, 4, 6}},
                     // Recorded upright.
                     {{kRgb24}, {2, 5}, 1, {kBlack, kBlack, 0, 1}, {0, 1, 2, 3}},
                     {{kYuy2, kV216}, {2, 4}, 1, {kBlack, kBlack, 0, 1}, {0, 1, 2, 3}},
                 });
}

TEST(Preview, RefusesWithoutWriting) {
  using Fault = void (*)(PreviewRequest&);
  // Each entry spoils a YUY2 request whose rows need 6 * 2 = 12 bytes of output and 24 * 2 = 48
  // bytes of source, so 11 and 47 are one short. For a single lens, 6 by 4 is not a square.
  const std::pair<LensType, Fault> cases[] = {
      {LensType::kDualWide, [](PreviewRequest& r) { r.step = 0; }},
      {LensType::kDualWide, [](PreviewRequest& r) { r.format = kGpuYCbCr8; }},
      {LensType::kDualWide, [](PreviewRequest& r) { r.source = nullptr; }},
      {LensType::kDualWide, [](PreviewRequest& r) { r.rowBytes = 11; }},
      {LensType::kDualWide, [](PreviewRequest& r) { r.sourceRowBytes -= 1; }},
      {LensType::kSingle, [](PreviewRequest& r) { r.step = 0; }},
      {LensType::kSingle, [](PreviewRequest& r) { r.step = 3, r.width = r.height = 4; }},
      {LensType::kSingle, [](PreviewRequest& r) { r.height = 4; }},
  };
  for (const auto& [lens, fault] : cases) {
    Preview preview(kYuy2, {24, 12}, 2, {6, 6});
    fault(preview.request);
    EXPECT_FALSE(MakeEngine(IdealClip(lens))->SwapLeftRight(preview.request));
    EXPECT_THAT(preview.destination, Each(kUnwritten));
  }
}

TEST(Preview, TheCheckedFormTakesOnlyOfferedSizesOfTheInput) {
  const auto engine = MakeEngine(IdealClip(LensType::kDualWide, {384, 192}));
  ASSERT_TRUE(engine->SetRGBFormat(kRgb24));
  Preview preview(kRgb24, {384, 192}, 2, {192, 96});
  const auto checked = [&](int step, int width, int height, int rowBytes) {
    return engine->SwapLeftRightChecked(preview.source.data(), preview.destination.data(), step,
                                        width, height, rowBytes);
  };
  // Steps 4 and 3 are refused although 96 and 128 are exactly 384 / 4 and 384 / 3. With step 2 the
  // size must be exactly half the clip's, and 575 bytes is one less than a row of 192 pixels
  // needs.
  EXPECT_FALSE(checked(4, 96, 48, 0));
  EXPECT_FALSE(checked(3, 128, 64, 0));
  EXPECT_FALSE(checked(2, 190, 95, 0));
  EXPECT_FALSE(checked(2, 192, 95, 0));
  EXPECT_FALSE(checked(2, 192, 96, 575));
  ASSERT_TRUE(checked(2, 192, 96, 0));
  // Row bytes of 0 meant packed rows, 192 * 3 = 576, so Pixel has to read without the padding.
  // Output column 1 comes from 192 + 2 * 1 = 194, and row 95 from 190.
  preview.request.rowBytes = 576;
  EXPECT_EQ(preview.Pixel(1, 95), preview.SourcePixel(194, 190));
}

}  // namespace
}  // namespace vyr::test
