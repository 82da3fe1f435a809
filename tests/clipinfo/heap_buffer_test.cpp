/*
 * Checks that a HeapBuffer keeps its own copy of the bytes, and what remains in it after a refused
 * request.
 */
#include "clipinfo/heap_buffer.h"

#include <gtest/gtest.h>

#include <string_view>

namespace vyr {
namespace {

std::string_view TextOf(const HeapBuffer& buffer) {
  return {reinterpret_cast<const char*>(buffer.data()), buffer.size()};
}

TEST(HeapBuffer, CopiesAreDeep) {
  HeapBuffer buffer;
  ASSERT_TRUE(buffer.Assign("abcd", 4));
  HeapBuffer copy = buffer;
  // The source lies inside the buffer's own block, so the bytes must be taken before that block is
  // released.
  ASSERT_TRUE(buffer.Assign(buffer.data() + 1, 2));
  EXPECT_EQ(TextOf(buffer), "bc");
  EXPECT_EQ(TextOf(copy), "abcd");

  const HeapBuffer empty;
  copy = empty;
  EXPECT_TRUE(copy.empty() && !copy.data());
}

TEST(HeapBuffer, RefusesImpossibleBlocks) {
  HeapBuffer buffer;
  ASSERT_TRUE(buffer.Assign("abcd", 4));
  EXPECT_FALSE(buffer.Assign(nullptr, 1));
  EXPECT_FALSE(buffer.Assign("x", 0));
  EXPECT_EQ(TextOf(buffer), "abcd");

  // A refused Allocate empties the buffer, whereas the refused Assign calls above kept its
  // contents.
  EXPECT_FALSE(buffer.Allocate(uint64_t{1} << 32));
  EXPECT_TRUE(buffer.empty());
}

}  // namespace
}  // namespace vyr
