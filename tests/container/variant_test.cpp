/*
 * Checks the variant value: the type, element size and 32-bit conversion of each scalar, then how
 * setters and copies treat a value that is already there. The second test runs one value through a
 * chain of setters, so its steps depend on their order.
 */
#include "container/variant.h"

#include "tests/container/helpers.h"

namespace vyr::test {
namespace {

TEST(Variant, ScalarsCarryTheirTypeAndConvertByTheirSign) {
  const struct {
    PzcVAR value;
    int type;
    uint32_t size;
    int32_t asInt32;
  } cases[] = {
      {PzcVAR(), 0, 0, 0},
      {PzcVAR(u"7"), 1, 2, 0},
      {PzcVAR(uint8_t{255}), 2, 1, 255},
      {PzcVAR(uint16_t{65535}), 3, 2, 65535},
      {PzcVAR(uint32_t{0xFFFFFFFE}), 4, 4, -2},
      {PzcVAR(uint64_t{0x100000002}), 5, 8, 2},
      {PzcVAR('a'), 6, 1, 0},
      {PzcVAR(int8_t{-1}), 10, 1, -1},
      {PzcVAR(int16_t{-2}), 11, 2, -2},
      {PzcVAR(int32_t{-3}), 12, 4, -3},
  };
  for (const auto& [value, type, size, asInt32] : cases) {
    EXPECT_EQ(static_cast<int>(value.GetType()), type);
    EXPECT_EQ(value.GetSubType(), value.GetType());
    EXPECT_EQ(value.GetElementSize(), size) << type;
    EXPECT_EQ(value.GetInt32(), asInt32) << type;
  }
}

TEST(Variant, SettersReplaceTheWholeValueUnlessTheSourceIsNull) {
  PzcVAR value;
  // With false the two bytes of each unit are swapped: 0x4100 becomes 0x41.
  value.SetWideString(u"\x4100\x4200", false);
  EXPECT_EQ(Describe(value), "type 1/1, 2 x 2: 41 42");
  value.SetWideStringFromBytes(Bytes{0xE9, 0, 0});
  EXPECT_EQ(Describe(value), "type 1/1, 3 x 2: e9 0 0");
  value.SetBytes(Counting(4, 1), 2, PzcVariantType::kUInt16);
  // These three calls pass a null source, so the array set before them must survive.
  value.SetBytes({}, 1, PzcVariantType::kText);
  value.SetWideString({});
  value.SetWideStringFromBytes({});
  EXPECT_EQ(Describe(value), "type 7/3, 2 x 2: 1 2 3 4");

  PzcVAR copy;
  value.CopyTo(copy);
  // Changing the source after CopyTo must leave the copy as it was.
  value.SetUInt32(9);
  EXPECT_EQ(Describe(value), "type 4/4, 1 x 4: 9");
  EXPECT_THAT(copy.GetArray<uint16_t>(), ::testing::ElementsAre(0x0201, 0x0403));
}

}  // namespace
}  // namespace vyr::test
