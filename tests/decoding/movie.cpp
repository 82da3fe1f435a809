/*
 * Keeps a movie as bytes in memory and writes them to a scratch file each time it is opened, so
 * that lookups of samples follow what a test has changed so far. A player opens the movie in its
 * constructor, so damage has to be done before that, and then decodes into its own picture buffer.
 * ReferenceVideo reads the expected values from a raw file by computing where each one lies.
 */
#include "tests/decoding/movie.h"

#include <algorithm>
#include <stdexcept>

#include "tests/support/paths.h"

namespace vyr::test {

Movie::Movie(const std::string& name) : bytes(ReadFixture("decoding_" + name + ".mp4")) {}

std::unique_ptr<QnpStreamInfo> Movie::Open() {
  auto recording = std::make_unique<QnpStreamInfo>();
  if (!recording->Open({m_folder.Write(u"movie.mp4", bytes)})) throw std::runtime_error("no movie");
  return recording;
}

PzcSampleRecord Movie::Record(uint32_t stream, uint64_t record) {
  return Open()->GetMediaStreamInfo(stream)->GetSampleByIndex(record).value();
}

size_t Movie::OffsetOf(uint32_t stream, uint64_t record) { return Record(stream, record).offset; }

// The span points into `bytes`, so a resize invalidates it.
std::span<uint8_t> Movie::BytesOf(uint32_t stream, uint64_t record) {
  const PzcSampleRecord found = Record(stream, record);
  return std::span(bytes).subspan(found.offset, found.size);
}

// Takes the first place where these letters occur, without walking the boxes, and steps back over
// the 32-bit size.
std::span<uint8_t> Movie::FromBox(std::string_view type) {
  const auto found = std::search(bytes.begin(), bytes.end(), type.begin(), type.end());
  if (found == bytes.end()) throw std::runtime_error("no such box");
  return {found - sizeof(uint32_t), bytes.end()};
}

std::vector<uint8_t> ReadReference(const std::string& name) {
  return ReadFixture("decoding_" + name + ".raw");
}

ReferenceVideo::ReferenceVideo(const VideoFixture& fixture)
    : m_fixture(fixture), m_bytes(ReadReference(fixture.name)) {}

int ReferenceVideo::At(int64_t frame, int plane, int x, int y) const {
  const int width = m_fixture.width / (plane > 0 ? 2 : 1);
  const int height = m_fixture.height / (plane > 0 && m_fixture.is420 ? 2 : 1);
  const size_t lumaSize = size_t{1} * m_fixture.width * m_fixture.height;
  const size_t chromaSize = lumaSize / (m_fixture.is420 ? 4 : 2);
  // For 200x120 in 4:2:0 a frame has 24000 + 2 * 6000 values, so (3, 5) in plane 2 of frame 1 is
  // at 36000 + 30000 + 5 * 100 + 3 = 66503. Only y is clamped; x must lie within the row.
  const size_t at = frame * (lumaSize + 2 * chromaSize) +
                    (plane > 0 ? lumaSize + (plane - 1) * chromaSize : 0) +
                    std::clamp(y, 0, height - 1) * width + x;
  if (m_fixture.bitDepth == 8) return m_bytes.at(at) << 8;
  // Two bytes, low one first: 0x3FF becomes 0xFFC0.
  return (m_bytes.at(2 * at) | m_bytes.at(2 * at + 1) << 8) << 6;
}

bool ReferenceVideo::HasLumaOf(std::span<const uint8_t> v216, int64_t frame) const {
  // Luma is in the last two of a pixel's four bytes, and rows follow each other without padding.
  const uint8_t* pixel = v216.data();
  for (int y = 0; y < m_fixture.height; ++y) {
    for (int x = 0; x < m_fixture.width; ++x, pixel += 4) {
      if ((pixel[2] | pixel[3] << 8) != At(frame, 0, x, y)) return false;
    }
  }
  return true;
}

Player::Player(Movie& movie, FourCC fourCC) : m_fourCC(fourCC) {
  if (!decoder.Init(*movie.Open(), LibraryFolder())) throw std::runtime_error("no decoder");
  picture.resize(decoder.GetFrameBufferSize(fourCC));
}

std::optional<DecodedFrame> Player::Show(int64_t frame) {
  // A step may give an earlier frame, so the stream is continued until the index catches up. A
  // failed step ends the loop with nothing.
  auto decoded = Step(frame, false);
  while (decoded && decoded->index < frame) decoded = Step(frame, true);
  if (decoded && decoded->index != frame) throw std::logic_error("the decoder passed the frame");
  return decoded;
}

std::optional<DecodedFrame> Player::Step(int64_t frame, bool continueStream) {
  return decoder.DecodeFrame(frame, continueStream, m_fourCC, picture);
}

}  // namespace vyr::test
