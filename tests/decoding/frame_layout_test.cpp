/*
 * Checks how many bytes a picture takes in a range of pixel formats and where its planes start.
 * PlanesOf makes a buffer of exactly the size that GetFourCCFrameSize reports, lets
 * FillFrameDescriptor place the planes in it, and turns the pointers into offsets that a table can
 * list. The tests compare these with worked-out numbers, then look at the sign of the stride and
 * at extreme sizes.
 */
#include "decoding/video/frame_layout.h"

#include <gtest/gtest.h>

#include <vector>

#include "decoding/video/mc_codecs.h"

namespace vyr {
namespace {

using Planes = std::vector<std::pair<ptrdiff_t, int32_t>>;  // offset and stride

Planes PlanesOf(int width, int height, FourCC fourCC, bool bottomUp) {
  const FrameSize size = GetFourCCFrameSize(width, height, fourCC);
  std::vector<uint8_t> buffer(size.bytes);
  const auto frame =
      FillFrameDescriptor(width, height, fourCC, buffer.data(), bottomUp, size.stride);
  Planes planes;
  // A null pointer ends the list, so a code without a layout, such as R24P, yields no planes.
  for (int i = 0; frame.planes[i]; ++i) {
    planes.emplace_back(frame.planes[i] - buffer.data(), frame.strides[i]);
  }
  return planes;
}

TEST(FrameLayout, EveryFamilyAt72By50) {
  struct Case {
    char code[5];
    int64_t bytes;
    Planes planes;
  };
  // A negative stride starts at the last row: Y32F has 1152 bytes a row, so its offset is 49 *
  // 1152 = 56448. IMC1 pads the luma to 64 rows, which puts the next plane at 64 * 72 = 4608,
  // while IMC4 has its chroma planes side by side, 36 bytes apart.
  const Case kCases[] = {{"NV21", 5400, {{0, 72}, {3600, 72}}},
                         {"NV24", 10800, {{0, 72}, {3600, 144}}},
                         {"YV12", 5400, {{0, 72}, {3600, 36}, {4500, 36}}},
                         {"YV16", 7200, {{0, 72}, {3600, 36}, {5400, 36}}},
                         {"YV24", 10800, {{0, 72}, {3600, 72}, {7200, 72}}},
                         {"IMC1", 8712, {{0, 72}, {4608, 72}, {6912, 72}}},
                         {"IMC4", 5400, {{0, 72}, {3600, 72}, {3636, 72}}},
                         {"YVU9", 4050, {{0, 72}, {3600, 18}, {3816, 18}}},
                         {"CLJR", 3600, {{0, 72}}},
                         {"Y41P", 5400, {{0, 108}}},
                         {" Y16", 7200, {{0, 144}}},
                         {"v210", 12800, {{0, 256}}},
                         {"DPX\x0A", 14400, {{0, 288}}},
                         {"P016", 10800, {{0, 144}, {7200, 144}}},
                         {"P216", 14400, {{0, 144}, {7200, 144}}},
                         {"X016", 10800, {{0, 144}, {7200, 72}, {9000, 72}}},
                         {"X210", 14400, {{0, 144}, {7200, 72}, {10800, 72}}},
                         {"PXY\x10", 21600, {{0, 144}, {7200, 144}, {14400, 144}}},
                         {"XYZ\x0C", 21600, {{0, 432}}},
                         {"b64a", 28800, {{0, 576}}},
                         {"Y32F", 57600, {{56448, -1152}}},
                         {"BGR3", 10800, {{10584, -216}}},
                         {"RGB3", 10800, {{0, 216}}},
                         {"AR10", 14400, {{14112, -288}}},
                         {"RGBA", 14400, {{0, 288}}},
                         {"R24P", 0, {}}};
  for (const Case& test : kCases) {
    EXPECT_EQ(GetFourCCFrameSize(72, 50, PixelCode(test.code)).bytes, test.bytes) << test.code;
    EXPECT_EQ(PlanesOf(72, 50, PixelCode(test.code), true), test.planes) << test.code;
  }
}

// RGBA is reported from its last row, 47 * 256 = 12032, while BGRA is filled from the first. B32F
// is the other way round, and its last row is at 47 * 1024 = 48128.
TEST(FrameLayout, ReportedAndFilledRowOrderDiffer) {
  const FrameSize rgba = GetFourCCFrameSize(64, 48, PixelCode("RGBA"));
  EXPECT_EQ(rgba.stride, -256);
  EXPECT_EQ(rgba.startOffset, 12032);
  const FrameSize floats = GetFourCCFrameSize(64, 48, PixelCode("B32F"));
  EXPECT_EQ(floats.stride, 1024);
  EXPECT_EQ(floats.startOffset, 0);
  EXPECT_EQ(PlanesOf(64, 48, PixelCode("BGRA"), false), (Planes{{0, 256}}));
  EXPECT_EQ(PlanesOf(64, 48, PixelCode("B32F"), false), (Planes{{48128, -1024}}));
}

TEST(FrameLayout, SizesAtTheLimits) {
  // 65535 * 65535 * 4 does not fit in 32 bits. Two negative sides have a positive product, yet
  // must give 0.
  EXPECT_EQ(GetFourCCFrameSize(65535, 65535, PixelCode("v216")).bytes, 17179344900);
  EXPECT_EQ(GetFourCCFrameSize(-64, -48, PixelCode("YUY2")).bytes, 0);
  EXPECT_EQ(CMCH264Decoder().GetFrameSize(64, 48, PixelCode("X016")), 9216u);
  EXPECT_EQ(CMCH265Decoder().GetFrameSize(64, 48, PixelCode("X016")), 0u);
}

}  // namespace
}  // namespace vyr
