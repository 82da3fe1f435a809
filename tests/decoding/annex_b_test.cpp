/*
 * Checks the in-place change of length-prefixed H.264 and HEVC samples into start codes. The
 * result gives the size without padding, or nothing if the sample holds no whole picture.
 */
#include "decoding/video/annex_b.h"

#include <gtest/gtest.h>

namespace vyr {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(StartCodes, ReplaceEveryLengthUpToThePadding) {
  // Padding may be absent, too short for a length, or begin with a length of zero. It must stay
  // unchanged and out of the size, which is 4 + 2 + 4 + 3 = 13.
  for (const Bytes& padding : {Bytes{}, Bytes{7, 7, 7}, Bytes{0, 0, 0, 0, 9, 9, 9, 9}}) {
    Bytes sample = {0, 0, 0, 2, 0x09, 0x10, 0, 0, 0, 3, 0x65, 0x88, 0x84};
    Bytes expected = {0, 0, 0, 1, 0x09, 0x10, 0, 0, 0, 1, 0x65, 0x88, 0x84};
    for (const uint8_t byte : padding) {
      sample.push_back(byte);
      expected.push_back(byte);
    }
    EXPECT_EQ(RewriteStartCodes(sample, VideoCodec::kH264).value().size, 13u);
    EXPECT_EQ(sample, expected);
  }
}

TEST(StartCodes, RefuseSamplesThatHoldNoWholePicture) {
  // A slice header starting with a 1 bit, as 0x88 does, means macroblock 0. 0x40 starts with 010,
  // which means macroblock 1.
  const Bytes kSamples[] = {
      {},
      {0, 0, 0, 3, 0x65, 0x88},                          // one byte short
      {0xFF, 0xFF, 0xFF, 0xFC, 0x65, 0x88},              // length + 4 wraps to 0
      {0, 0, 0, 2, 0x65, 0x88, 0, 0, 0, 9, 0x65, 0x40},  // the second slice is cut
      {0, 0, 0, 2, 0x65, 0x40},                          // not the picture's first slice
      {0, 0, 0, 1, 0x65},                                // no slice header
      {0, 0, 0, 2, 0x06, 0x88}};                         // no slice
  // Taken by value because the rewrite works in place.
  for (Bytes sample : kSamples) {
    EXPECT_FALSE(RewriteStartCodes(sample, VideoCodec::kH264)) << testing::PrintToString(sample);
  }
}

TEST(StartCodes, CountOnlyHevcSlicesOfTheBaseLayer) {
  // 0x01 is layer 0, 0x09 is layer 1, and 0x00 has a temporal id field of zero, which HEVC
  // forbids.
  for (const auto& [layerAndTemporalId, isPicture] :
       {std::pair<uint8_t, bool>{0x01, true}, {0x09, false}, {0x00, false}}) {
    Bytes sample = {0, 0, 0, 3, 0x02, layerAndTemporalId, 0x80};
    EXPECT_EQ(RewriteStartCodes(sample, VideoCodec::kHevc).has_value(), isPicture);
  }
}

}  // namespace
}  // namespace vyr
