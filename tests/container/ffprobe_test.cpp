// Holds the sample indexes of movies that ffmpeg wrote against the packets that ffprobe lists.

#include <sstream>

#include "tests/container/helpers.h"
#include "tests/support/paths.h"

namespace vyr::test {
namespace {

// ExpectRecordPerPacket fills this by position, so swapping fields of one type, such as pts and
// dts, would still compile but compare the wrong values.
struct Packet {
  int64_t pts, dts, duration;
  uint64_t size;
  uint64_t offset;
  bool isSync;

  bool operator==(const Packet&) const = default;
};

// GoogleTest finds this operator through the type's namespace and prints both packets with it when
// they differ. Without it a mismatch would show only raw bytes.
std::ostream& operator<<(std::ostream& out, const Packet& packet) {
  return out << packet.pts << ' ' << packet.dts << ' ' << packet.duration << ' ' << packet.size
             << ' ' << packet.offset << ' ' << packet.isSync;
}

std::vector<Packet> ProbedPackets(const std::string& movie, uint32_t stream) {
  const Bytes listing = ReadFixture(movie + ".packets");
  std::istringstream lines(std::string(listing.begin(), listing.end()));
  std::vector<Packet> packets;
  uint32_t index;
  Packet packet;
  std::string flags;
  // Reads one row of seven columns per turn. The loop ends at the first row that is cut short or
  // doesn't parse, so a damaged listing shows up as a wrong packet count.
  while (lines >> index >> packet.pts >> packet.dts >> packet.duration >> packet.size >>
         packet.offset >> flags) {
    // ffprobe starts the flags of a key packet with K. Other letters may follow, so only the first
    // one counts.
    packet.isSync = flags.starts_with('K');
    if (index == stream) packets.push_back(packet);
  }
  return packets;
}

// Our decode times start at 0, ffprobe's where the edit list puts them.
void ExpectRecordPerPacket(const PzcMediaStreamInfo& stream, std::span<const Packet> packets,
                           int64_t presentationStart) {
  // Has to come first: the loop reads packets[i] unchecked, and an assertion ends only this
  // function, not the test that called it.
  ASSERT_EQ(stream.GetSampleRecordCount(), packets.size());
  for (size_t i = 0; i < packets.size(); ++i) {
    const PzcSampleRecord record = stream.GetSampleByIndex(i).value();
    // Moves our times onto ffprobe's clock. If the first packet has dts -1024, for instance, our
    // decode time 0 becomes -1024.
    const Packet ours{record.compositionTime + presentationStart,
                      record.decodeTime + packets[0].dts,
                      record.duration,
                      record.size,
                      record.offset,
                      record.isSync};
    EXPECT_EQ(ours, packets[i]) << "sample " << i;
    // The sync offset is zero or negative and counts records back to the sync sample, so adding it
    // to i must land on a packet with the K flag.
    EXPECT_TRUE(packets[i + record.syncOffset].isSync) << "sample " << i;
  }
}

// ffprobe cuts chunks of PCM into smaller packets.
void ExpectPacketsInChunks(PzcMediaDataHandler& reader, std::span<const Packet> packets,
                           ByteSpan file) {
  for (const Packet& packet : packets) {
    // In PCM one frame lasts one time unit, so a dts serves as a sample number too. The record
    // found is the chunk that holds the frame.
    const PzcSampleRecord chunk = reader.GetMediaStreamInfo().GetSampleByNumber(packet.dts).value();
    // Size over duration gives the bytes of one frame. A chunk of 400 bytes and 100 frames has 4
    // per frame, so a packet 25 frames in must start 100 bytes after the chunk.
    EXPECT_EQ(chunk.offset + (packet.dts - chunk.decodeTime) * (chunk.size / chunk.duration),
              packet.offset);
    Bytes samples(packet.size);
    EXPECT_EQ(reader.ReadSamples(packet.dts, static_cast<uint32_t>(packet.duration), samples),
              packet.size);
    EXPECT_EQ(samples, CopyOf(Slice(file, packet.offset, packet.size).value()));
  }
  EXPECT_EQ(reader.GetSampleCount(),
            static_cast<uint64_t>(packets.back().dts + packets.back().duration));
}

class AgainstFfprobe : public ::testing::TestWithParam<std::string> {};

TEST_P(AgainstFfprobe, EverySampleAgrees) {
  // ffmpeg's edit list skips 1024 samples, which with the encoder delay makes two units of priming.
  constexpr size_t kPrimingUnits = 2;
  QnpStreamInfo recording;
  ASSERT_TRUE(recording.Open({FixturePath(GetParam())}));
  // The .mov fixtures have a third stream. It has no sound descriptor, so it is checked record by
  // record like video.
  const bool timecodeEnabled = GetParam().ends_with(".mov");
  ASSERT_EQ(recording.GetStreamCount(), timecodeEnabled ? 3u : 2u);

  for (uint32_t stream = 0; stream < recording.GetStreamCount(); ++stream) {
    SCOPED_TRACE(stream);
    const std::vector<Packet> packets = ProbedPackets(GetParam(), stream);
    ASSERT_FALSE(packets.empty());
    const auto reader = recording.GetMediaDataHandler(stream, false);
    const auto descriptor = recording.GetDescriptor(stream, 0);
    const auto* sound = descriptor->As<PzcSoundDescriptor>();
    if (!sound) {
      ExpectRecordPerPacket(reader->GetMediaStreamInfo(), packets, 0);
    } else if (sound->GetFormat() == kAacFormat) {
      // The index leaves priming out and starts its times at 0, so the first two packets are
      // dropped and the pts of the third becomes the shift.
      const auto recorded = std::span(packets).subspan(kPrimingUnits);
      ExpectRecordPerPacket(reader->GetMediaStreamInfo(), recorded, recorded[0].pts);
    } else {
      // The file's bytes are a temporary that lives until this call returns, long enough for the
      // span the callee gets.
      ExpectPacketsInChunks(*reader, packets, ReadFixture(GetParam()));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Movies, AgainstFfprobe,
                         ::testing::Values("probed_h264.mp4", "probed_hevc.mov",
                                           "probed_interlaced.mov"));

}  // namespace
}  // namespace vyr::test
