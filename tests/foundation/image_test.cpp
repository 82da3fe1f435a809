/*
 * Checks the sizes and contents of allocated images and the pixel access of views over memory that
 * the caller owns. The allocator tests cover row size, doubled dimensions, overflow and unknown
 * codes. The view tests write through one interface and compare raw bytes or read the pixel back.
 */
#include <gmock/gmock.h>

#include <span>

#include "foundation/com_ptr.h"
#include "foundation/memory_allocator.h"
#include "foundation/packed_image.h"

namespace vyr {
namespace {

using Image = ComPtr<KroImageObject>;

TEST(Allocator, LaysImagesOutByTheirLayoutCode) {
  // Every case asks for 100 by 50. Layout 1 keeps the given row size, even 299, and takes 3 * 100
  // for 0; the others ignore it. Layout 2 doubles the height and 101 the width.
  const struct {
    int32_t layout;
    uint64_t givenRowBytes, width, height, rowBytes;
  } cases[] = {
      {1, 0, 100, 50, 300},   {1, 320, 100, 50, 320}, {2, 320, 100, 100, 300},
      {101, 0, 200, 50, 600}, {0, 320, 100, 50, 300}, {1, 299, 100, 50, 299},
  };
  KroStdLibMemoryAllocator allocator;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    const Image image(allocator.CreateImageRGB24(0, 100, 50, c.givenRowBytes, c.layout));
    EXPECT_EQ(std::tie(image->width, image->height, image->rowBytes),
              std::tie(c.width, c.height, c.rowBytes));
    ASSERT_EQ(image->GetSize(), c.height * c.rowBytes);
    const std::span bytes(static_cast<uint8_t*>(image->GetData()), image->GetSize());
    if (c.layout != 1) {
      EXPECT_EQ(std::ranges::max(bytes), 0);
    }
    // Reaches the last byte that GetSize promises, and leaves memory behind that is not zero by
    // chance if the next image reuses it.
    std::ranges::fill(bytes, 0xFF);
  }

  const Image deep(allocator.CreateImageRGB48Simple(0, 100, 50, 0));
  EXPECT_EQ(deep->kind, ImageKind::kRgb48);
  EXPECT_EQ(deep->GetSize(), 30000u);
}

TEST(Allocator, AnImpossibleImageHasNoData) {
  constexpr uint64_t kHalf = uint64_t{1} << 63;
  KroStdLibMemoryAllocator allocator;
  // Doubling 2^63 + 1 wraps round to 2, which would pass for a tiny image. The object exists all
  // the same, without data.
  EXPECT_FALSE(Image(allocator.CreateImageRGB24(0, kHalf + 1, 1, 0, 101))->GetData());
  EXPECT_FALSE(Image(allocator.CreateImageRGB24(0, 1, kHalf + 1, 0, 2))->GetData());
  EXPECT_FALSE(Image(allocator.CreateImageRGB48(0, 1 << 28, 1 << 28, 0, 0))->GetData());
  EXPECT_FALSE(ComPtr<KroMemoryObject>(allocator.CreateMemoryObject(0, kHalf / 2))->GetData());

  // Unknown codes give no object at all, unlike the sizes above.
  EXPECT_FALSE(allocator.CreateMemoryObject(5, 16));
  EXPECT_FALSE(allocator.CreateImageRGB24Simple(5, 100, 50, 0));
  EXPECT_FALSE(allocator.CreateImageYCbCrSimple(0, 100, 50, 0, 9, true));
  EXPECT_FALSE(allocator.CreateImageYCbCr2Simple(0, 100, 50, 0, 1, true));
}

TEST(PackedImage, RgbViewsClampCoordinatesAndKeepTheLowBits) {
  std::vector<uint8_t> bytes(50 * 320);
  CPackedImage_8bitRGB narrow(100, 50, 320);
  narrow.SetData(bytes.data());
  EXPECT_EQ(narrow.GetByteSize(), bytes.size());
  // Column 150 becomes 99, at byte 10 * 320 + 99 * 3 = 3497, and 300 keeps its low eight bits, 44.
  narrow.SetPixel(150, 10, 300, 2, 3);
  EXPECT_EQ(std::tuple(bytes[3497], bytes[3498], bytes[3499]), std::tuple(44, 2, 3));

  CPackedImage_16bitRGB wide(0, 0, 0);
  wide.Attach(bytes.data(), 50, 50, 319);
  wide.SetPixel(49, 49, 0x10001, 0xFFFF, 300);
  int c0 = 0, c1 = 0, c2 = 0;
  // Finds the pixel written at (49, 49): a negative coordinate goes to the far edge, not to 0.
  wide.GetPixel(-1, -1, c0, c1, c2);
  EXPECT_EQ(std::tuple(c0, c1, c2), std::tuple(1, 0xFFFF, 300));
}

TEST(PackedImage, YuvViewsHaveNoSinglePixels) {
  std::vector<uint8_t> bytes(4, 128);
  CPackedImage_YUY2 view(2, 1, 4, {}, /*isSource=*/true);
  view.SetData(bytes.data());
  EXPECT_TRUE(view.IsSource());
  int c0 = 1, c1 = 2, c2 = 3;
  view.SetPixel(0, 0, c0, c1, c2);
  view.GetPixel(1, 0, c0, c1, c2);
  EXPECT_THAT(bytes, testing::Each(128));
  EXPECT_EQ(std::tuple(c0, c1, c2), std::tuple(1, 2, 3));
}

}  // namespace
}  // namespace vyr
