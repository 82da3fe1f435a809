/*
 * Checks how decoded pictures are kept and how a movie source reaches a frame, without decoding a
 * real clip. Pictures are one byte long and hold their own frame index, so a mixed-up buffer shows
 * at once. The cache tests state the free memory themselves. The movie source tests use a decoder
 * that follows a script and logs whether each call continued the stream.
 */
#include <gmock/gmock.h>

#include <deque>

#include "host/clip/decoded_frame_cache.h"
#include "host/clip/movie_source.h"

namespace vyr::test {
namespace {

using testing::ElementsAre;

constexpr uint64_t kLow = DecodedFrameCache::kLowMemoryBytes;
constexpr uint64_t kPlenty = kLow + 1;

class FrameCache : public testing::Test {
 protected:
  // Answers whether the cache left a buffer with the caller.
  bool Add(int index, std::optional<uint64_t> freeBytes) {
    PictureBuffer picture = AllocatePictureBuffer(1);
    picture[0] = static_cast<uint8_t>(index);
    m_cache.Add(index, picture, freeBytes);
    return picture != nullptr;
  }

  std::vector<int> Missing(int end) {
    std::vector<int> missing;
    for (int index = 0; index < end; ++index) {
      // Find also counts as a use, so a call of Missing changes what is evicted next.
      const uint8_t* picture = m_cache.Find(index);
      if (!picture || picture[0] != index) missing.push_back(index);
    }
    return missing;
  }

  DecodedFrameCache m_cache;
};

TEST_F(FrameCache, EvictsTheLeastRecentlyUsedAndHandsItsBufferBack) {
  for (int index = 0; index < 40; ++index) EXPECT_FALSE(Add(index, kPlenty));
  m_cache.Find(0);
  EXPECT_TRUE(Add(40, kPlenty));
  EXPECT_THAT(Missing(41), ElementsAre(1));

  // Missing looked the frames up in ascending order, which left 0 and 2 as the least recently
  // used. Both go for one new picture, so 40 held pictures become 39.
  Add(41, kLow);
  EXPECT_THAT(Missing(42), ElementsAre(0, 1, 2)) << "a full cache shrinks when memory is low";
}

TEST_F(FrameCache, DoesNotGrowWhenMemoryIsLowOrUnknown) {
  EXPECT_TRUE(Add(0, kLow));
  EXPECT_TRUE(Add(1, std::nullopt));
  Add(2, kPlenty);
  // Frame 3 takes the place of frame 2, so the cache still holds one picture.
  Add(3, kLow);
  EXPECT_THAT(Missing(4), ElementsAre(0, 1, 2));
}

// Gives the answers it is told to, and then repeats the last for ever.
struct ScriptedDecoder : CSyncDecoder {
  size_t GetFrameBufferSize(uint32_t) const override { return 1; }
  bool Open(const PzcDescriptor&, const std::u16string&) override { return true; }

  std::optional<DecodedFrame> DecodeFrame(int64_t, bool continueStream, uint32_t,
                                          std::span<uint8_t> output) override {
    continued.push_back(continueStream);
    // The script must hold at least one answer, because front() of an empty deque is undefined.
    const auto answer = script.front();
    if (script.size() > 1) script.pop_front();
    output[0] = answer ? static_cast<uint8_t>(answer->index) : 0xFF;
    return answer;
  }

  std::deque<std::optional<DecodedFrame>> script;
  std::vector<bool> continued;
};

class MovieSourceTest : public testing::Test {
 protected:
  // The source owns the decoder and deletes it. This reference lets a test reach it, and must
  // stand before m_source, whose initializer uses it.
  ScriptedDecoder& m_decoder = *new ScriptedDecoder;
  MovieSource m_source{std::unique_ptr<CSyncDecoder>(&m_decoder), 0};
};

TEST_F(MovieSourceTest, DecodesUpToTheFrameAndGivesUpWithoutProgress) {
  // One request takes three decoder calls. Frame 5 itself is clean, but the damage met at frame 4
  // on the way still marks the result.
  m_decoder.script = {DecodedFrame{3}, DecodedFrame{4, true}, DecodedFrame{5}};
  const MoviePicture picture = m_source.Decode(5).value();
  EXPECT_EQ(picture.pixels[0], 5);
  EXPECT_TRUE(picture.damaged);
  EXPECT_THAT(m_decoder.continued, ElementsAre(false, true, true));

  EXPECT_FALSE(m_source.Decode(6)) << "the decoder is stuck at frame 5";
  EXPECT_FALSE(m_source.Decode(4)) << "the decoder is beyond the frame";
}

TEST_F(MovieSourceTest, KeepsNoPictureThatWasNotCleanlyDecoded) {
  m_source.EnableCache();
  const FrameRequest scrubbing = {.kindB = 1, .frameIndex = 7, .size = {}};
  // Each read takes one answer. Had the damaged picture been cached, the third read would have
  // returned it without asking the decoder.
  m_decoder.script = {std::nullopt, DecodedFrame{7, true}, DecodedFrame{7}};
  EXPECT_FALSE(m_source.Read(scrubbing));
  EXPECT_TRUE(m_source.Read(scrubbing).value().damaged);
  EXPECT_FALSE(m_source.Read(scrubbing).value().damaged);
  EXPECT_EQ(m_decoder.continued.size(), 3u);
}

}  // namespace
}  // namespace vyr::test
