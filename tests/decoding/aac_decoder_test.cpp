// The AAC decoder and reader over a transform that lags, as the one of Windows may.
#include <gtest/gtest.h>

#include <deque>

#include "decoding/audio/aac_sample_reader.h"
#include "tests/decoding/movie.h"

namespace vyr::test {
namespace {

using Bytes = std::vector<uint8_t>;
using platform::kMediaOk;
using platform::TransformMessage;

// One frame is two channels of 16 bits.
constexpr size_t kFrameBytes = 4;
constexpr size_t kUnitBytes = kSamplesPerAccessUnit * kFrameBytes;

// "Decodes" an access unit to its last byte, repeated, and holds `lag` outputs back until drained.
struct LaggingTransform : platform::AacTransform {
  MediaResult QueryCodecApi() override { return platform::kMediaFailed; }
  MediaResult InitStreams() override { return kMediaOk; }
  MediaResult GetStreamInfo(platform::OutputStreamInfo&) override { return kMediaOk; }
  MediaResult GetOutputStatus() override { return kMediaOk; }

  MediaResult SetInputType(uint32_t, uint32_t, std::span<const uint8_t> data) override {
    userData.assign(data.begin(), data.end());
    return kMediaOk;
  }
  MediaResult SetOutputType(uint32_t sampleRate, uint32_t channels) override {
    outputType = {sampleRate, channels};
    return kMediaOk;
  }
  MediaResult ProcessMessage(TransformMessage message) override {
    messages.push_back(message);
    // Only a flush discards units that are still waiting.
    if (message == TransformMessage::kFlush) queue.clear();
    return kMediaOk;
  }
  MediaResult ProcessInput(const platform::AccessUnit& unit) override {
    // The unit is recorded and queued even if inputResult reports a failure, so it stays in the
    // queue until it is taken or flushed. An empty unit would break back().
    timing = {unit.time, unit.duration};
    queue.push_back(unit.bytes.back());
    return inputResult;
  }
  MediaResult ProcessOutput(const platform::OutputStreamInfo&, Bytes& pcm) override {
    // Draining lasts until another message arrives. Some message must have been sent before the
    // first output, or back() has nothing to return.
    const bool draining = messages.back() == TransformMessage::kDrain;
    // With a lag of 2, the first output comes after the third input. While draining, the queue
    // empties completely.
    if (queue.size() <= (draining ? 0 : lag)) return platform::kMediaNeedMoreInput;
    pcm.assign(kUnitBytes, queue.front());
    queue.pop_front();
    return kMediaOk;
  }

  size_t lag = 0;
  MediaResult inputResult = kMediaOk;
  std::deque<uint8_t> queue;
  Bytes userData;
  std::pair<uint32_t, uint32_t> outputType;
  std::pair<int64_t, int64_t> timing;
  std::vector<TransformMessage> messages;
};

struct Rig {
  // Must be declared before the decoder, whose initializer takes this pointer. It stays usable for
  // as long as the decoder lives, wherever that is moved.
  LaggingTransform* transform = new LaggingTransform;  // owned by the decoder
  std::unique_ptr<HulAACAudioDecoder> decoder =
      std::make_unique<HulAACAudioDecoderImpl>(std::make_unique<KroMediaFoundationAACAudioDecoder>(
          std::unique_ptr<platform::AacTransform>(transform)));
};

// Fills in just the fields the decoder needs; the rate is big-endian at offsets 32 and 33. A size
// of 35 cuts off the rate's last byte.
Bytes SampleEntry(uint8_t channels, uint8_t bits, uint16_t rate, size_t size = 36) {
  Bytes entry(36);
  entry[25] = channels;
  entry[27] = bits;
  entry[32] = static_cast<uint8_t>(rate >> 8);
  entry[33] = static_cast<uint8_t>(rate);
  entry.resize(size);
  return entry;
}

TEST(AacDecoder, SetsTheTransformUpFromTheSampleEntry) {
  struct Case {
    Bytes entry;
    std::pair<uint32_t, uint32_t> outputType;
    uint8_t config[2];
  };
  // The config packs 5 bits of object type, 4 of rate index and 4 of channels. For 48000 Hz mono
  // that is 00010 0011 0001, padded to 0x11 0x88. The entry that is too short falls back to 48000
  // Hz stereo.
  const Case kCases[] = {{SampleEntry(1, 16, 48000), {48000, 1}, {0x11, 0x88}},
                         {SampleEntry(2, 16, 44100), {44100, 2}, {0x12, 0x10}},
                         {SampleEntry(1, 16, 44100), {44100, 1}, {0x12, 0x08}},
                         {SampleEntry(1, 16, 44100, 35), {48000, 2}, {0x11, 0x90}}};
  for (const Case& test : kCases) {
    Rig rig;
    ASSERT_TRUE(rig.decoder->Init(test.entry, nullptr));
    EXPECT_EQ(rig.transform->outputType, test.outputType);
    EXPECT_EQ(rig.transform->userData,
              (Bytes{0, 0, 0xFE, 0, 0, 0, 0, 0, 0, 0, 0, 0, test.config[0], test.config[1]}));
  }
}

TEST(AacDecoder, RefusesWhatItCannotDecode) {
  for (const Bytes& entry : {SampleEntry(5, 16, 48000), SampleEntry(6, 16, 48000),
                             SampleEntry(2, 24, 48000), SampleEntry(2, 16, 0)}) {
    EXPECT_FALSE(Rig().decoder->Init(entry, nullptr));
  }
  // A decoder without an implementation behind it must refuse too, even though an empty entry is
  // otherwise accepted.
  EXPECT_FALSE(HulAACAudioDecoderImpl(nullptr).Init({}, nullptr));
}

TEST(AacDecoder, CopiesWhatFitsAndDrainsOncePerFlush) {
  Rig rig;
  std::vector<int64_t> samplesBefore;
  ASSERT_TRUE(
      rig.decoder->Init({}, [&](auto, int64_t before) { samplesBefore.push_back(before); }));
  // One byte too small for a decoded unit, so nothing is copied.
  Bytes output(kUnitBytes - 1);
  EXPECT_EQ(rig.decoder->Decode(3, Bytes{1}, output), 0u);
  // Times are in units of 100 ns: unit 3 starts at 3 x 1024 / 48000 s, which is 640000.
  EXPECT_EQ(rig.transform->timing, (std::pair<int64_t, int64_t>{640000, 213333}));
  EXPECT_TRUE(rig.decoder->DecodeWithCallback(4, Bytes{2}));
  // The unit that did not fit still counts towards the samples before this one.
  EXPECT_EQ(samplesBefore, std::vector<int64_t>{1024});

  // Empty input asks for a drain. The second request must send nothing, and the flush makes a new
  // drain possible.
  rig.decoder->Decode(0, {}, output);
  rig.decoder->Decode(0, {}, output);
  rig.decoder->Flush();
  rig.decoder->Decode(0, {}, output);
  using enum TransformMessage;
  EXPECT_EQ(rig.transform->messages,
            (std::vector{kBeginStreaming, kEndOfStream, kDrain, kFlush, kEndOfStream, kDrain}));
}

class AacReader : public testing::Test {
 protected:
  // Stamps the last byte of each access unit with its number plus one, which the transform then
  // repeats as that unit's PCM. Wrong, lost or doubled units therefore show up as wrong values.
  AacReader() {
    const auto recording = m_movie.Open();
    for (uint64_t i = 0; i < recording->GetMediaStreamInfo(1)->GetSampleRecordCount(); ++i) {
      const auto mark = m_movie.BytesOf(1, i).back() = static_cast<uint8_t>(i + 1);
      m_expected.resize(m_expected.size() + kUnitBytes, mark);
    }
    m_expected.resize(m_expected.size() + kUnitBytes);
    m_rig.decoder->Init({}, nullptr);
    // The movie is opened again now that the marks are in place. The decoder moves into the
    // reader, but m_rig.transform still points to the transform inside it.
    m_reader.emplace(m_movie.Open()->GetMediaDataHandler(1, false), std::move(m_rig.decoder),
                     kFrameBytes);
  }

  // The range must lie within m_expected, including its silent unit. The 0xEE filling exposes
  // samples that were never written.
  bool ReadsRight(size_t start, size_t count) {
    Bytes samples(count * kFrameBytes, 0xEE);
    return m_reader->Read(start, samples) &&
           std::equal(samples.begin(), samples.end(), m_expected.begin() + start * kFrameBytes);
  }

  auto Flushes() const {
    return std::ranges::count(m_rig.transform->messages, TransformMessage::kFlush);
  }

  Movie m_movie{"aac_stereo"};
  Bytes m_expected;  // with a unit of silence at the end
  Rig m_rig;
  std::optional<AacSampleReader> m_reader;
};

TEST_F(AacReader, LosesNothingToALaggingTransformAndFlushesOnlyToSeek) {
  m_rig.transform->lag = 2;
  EXPECT_TRUE(ReadsRight(0, 1500));
  // Carries on where the first read stopped, in the middle of the second unit, so no flush is due.
  // The read at 5000 goes back and needs one.
  EXPECT_TRUE(ReadsRight(1500, m_expected.size() / kFrameBytes - 1500));
  EXPECT_EQ(Flushes(), 0);
  EXPECT_TRUE(ReadsRight(5000, 3000));
  EXPECT_EQ(Flushes(), 1);
}

TEST_F(AacReader, DoesNotTakeADrainedTransformForAPromptOne) {
  m_rig.transform->lag = 1;
  // Starts in the silence after the last unit, so the transform gets drained and answers without
  // its lag. The reader must still expect that lag when it starts again from 0.
  EXPECT_TRUE(ReadsRight((m_expected.size() - kUnitBytes) / kFrameBytes, 10));
  EXPECT_TRUE(ReadsRight(0, 10));
}

TEST_F(AacReader, StartsAfreshAfterAFailure) {
  // More units are held back than the reader is willing to wait for.
  m_rig.transform->lag = 100;
  EXPECT_FALSE(ReadsRight(0, 10));
  m_rig.transform->lag = 0;
  EXPECT_TRUE(ReadsRight(0, 10));
  m_rig.transform->inputResult = platform::kMediaFailed;
  // Frames 10 to 2009 reach into the second unit, which needs fresh input.
  EXPECT_FALSE(ReadsRight(10, 2000));
  m_rig.transform->inputResult = kMediaOk;
  EXPECT_TRUE(ReadsRight(10, 2000));
}

}  // namespace
}  // namespace vyr::test
