/*
 * Covers the small system services: text conversion, SHA-256, free memory and message boxes. The
 * text tests matter most for malformed input, where the number of replacement characters is part
 * of the expectation.
 */
#include "platform/system.h"

#include <gtest/gtest.h>

#include "platform/message_box.h"
#include "platform/sha256.h"
#include "platform/text.h"

namespace vyr::platform {
namespace {

TEST(Text, ConvertsBothWaysAndReplacesWhatIsMalformed) {
  EXPECT_EQ(ToUtf8(u"aé海🎥"), "aé海🎥");
  EXPECT_EQ(ToUtf16("aé海🎥"), u"aé海🎥");
  // Neither surrogate has its partner beside it, so each becomes one U+FFFD and the 'a' between
  // them stays.
  EXPECT_EQ(ToUtf8(std::u16string{0xD800, u'a', 0xDC00}), "\uFFFDa\uFFFD");

  EXPECT_EQ(ToUtf16("\xC0\x80"), u"\uFFFD\uFFFD");            // Overlong.
  EXPECT_EQ(ToUtf16("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");  // A surrogate.
  // 0xE6 announces two more bytes, but 'z' is not a continuation byte and must not be swallowed.
  // 0xF0 is cut off by the end of the text.
  EXPECT_EQ(ToUtf16("\xE6z\xFF\xF0"), u"\uFFFDz\uFFFD\uFFFD");
}

TEST(Text, ACodePageNeverSubstitutes) {
  EXPECT_EQ(ToCodePage(u"Pan", CodePage::kOem), "Pan");
  const auto narrow = ToCodePage(u"海", CodePage::kAnsi);
  // The result depends on the system's code page: either there is no conversion, or the character
  // takes several bytes. A single byte would be a substitute such as '?'.
  EXPECT_TRUE(!narrow || narrow->size() > 1);
}

TEST(Sha256, MatchesThePublishedDigest) {
  const uint8_t abc[] = {'a', 'b', 'c'};
  const Sha256Digest expected = {0xBA, 0x78, 0x16, 0xBF, 0x8F, 0x01, 0xCF, 0xEA, 0x41, 0x41, 0x40,
                                 0xDE, 0x5D, 0xAE, 0x22, 0x23, 0xB0, 0x03, 0x61, 0xA3, 0x96, 0x17,
                                 0x7A, 0x9C, 0xB4, 0x10, 0xFF, 0x61, 0xF2, 0x00, 0x15, 0xAD};
  EXPECT_EQ(Sha256(abc), expected);
}

TEST(System, ReportsFreeMemoryInBytes) { EXPECT_GT(AvailablePageFileBytes(), uint64_t{128} << 20); }

TEST(System, AMessageBoxDoesNotWaitWithoutADisplay) {
  // Any answer but kYes will do, so that a question nobody saw is not taken as agreed.
  EXPECT_NE(ShowMessageBox(u"Test", u"Go on?", MessageButtons::kYesNo), MessageAnswer::kYes);
}

}  // namespace
}  // namespace vyr::platform
