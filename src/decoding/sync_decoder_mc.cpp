#include "decoding/sync_decoder_mc.h"

#include <utility>

#include "decoding/video/mc_codecs.h"

namespace vyr {
namespace {

// Beyond this size the library knows best how many threads it can afford.
constexpr int kLargestSmallWidth = 2048;
constexpr int kLargestSmallHeight = 1080;
constexpr uint32_t kLibraryChoosesThreads = 0;

std::unique_ptr<IMCDecoder> CreateDecoder(VideoCodec codec) {
  if (codec == VideoCodec::kH264) return std::make_unique<CMCH264Decoder>();
  return std::make_unique<CMCH265Decoder>();
}

}  // namespace

CSyncDecoder_MC::~CSyncDecoder_MC() {
  if (!m_decoder) return;
  m_decoder->Flush();
  m_decoder->Unload();
}

bool CSyncDecoder_MC::Open(const PzcDescriptor& description, const std::u16string& libraryFolder) {
  auto decoder = CreateDecoder(m_track.codec);
  auto parameterSets = ReadParameterSets(description, m_track.codec);
  if (!parameterSets || !decoder->Load(libraryFolder)) return false;
  m_feed.emplace(*m_track.data, m_track.codec, std::move(*parameterSets));
  m_decoder = std::move(decoder);
  return true;
}

size_t CSyncDecoder_MC::GetFrameBufferSize(FourCC fourCC) const {
  return m_decoder ? m_decoder->GetFrameSize(m_track.width, m_track.height, fourCC) : 0;
}

std::optional<DecodedFrame> CSyncDecoder_MC::DecodeFrame(int64_t index, bool continueStream,
                                                         FourCC fourCC, std::span<uint8_t> output) {
  const size_t pictureBytes = GetFrameBufferSize(fourCC);
  if (pictureBytes == 0 || pictureBytes > output.size()) return std::nullopt;
  const auto position = MoveTowards(index, continueStream);
  if (!position) return std::nullopt;

  const auto picture = DecodeNextPicture(fourCC, output);
  if (!picture || picture->width != m_track.width || picture->height != m_track.height ||
      position->nextFrame >= m_feed->EndFrame()) {
    return std::nullopt;
  }
  const int64_t frame = position->nextFrame;
  // A damaged slice header can put a picture in another's place and still decode without an error.
  const bool misplaced =
      picture->decodeNumber && m_feed->IsMisplaced(*picture->decodeNumber, frame);
  m_position = Position{.nextFrame = frame + 1,
                        .damaged = position->damaged || picture->damaged || misplaced,
                        .disordered = position->disordered || misplaced};
  return DecodedFrame{.index = frame, .damaged = picture->damaged || m_position->disordered};
}

// Takes the position out of m_position, so that any failure from here on leads to a restart.
std::optional<CSyncDecoder_MC::Position> CSyncDecoder_MC::MoveTowards(int64_t index,
                                                                      bool continueStream) {
  const auto wanted = m_feed->Order().GroupOf(index);
  if (!wanted) return std::nullopt;
  const auto position = std::exchange(m_position, std::nullopt);
  if (!position) return Restart(*wanted);
  const int64_t next = position->nextFrame;
  if (!continueStream && (next < wanted->frame || next > index)) return Restart(*wanted);

  // Damage can cost a picture and so spoil the count; a fresh start sets it right.
  const auto current = m_feed->Order().GroupOf(next);
  if (position->damaged && current && current->frame == next) return Restart(*current);
  return position;
}

std::optional<CSyncDecoder_MC::Position> CSyncDecoder_MC::Restart(GroupStart group) {
  const bool large = m_track.width > kLargestSmallWidth || m_track.height > kLargestSmallHeight;
  m_decoder->Flush();
  if (!m_decoder->Open(/*useGivenThreads=*/large, kLibraryChoosesThreads)) return std::nullopt;
  m_feed->Restart(group);
  return Position{.nextFrame = group.frame};
}

// Every round consumes bytes, reads a sample or ends the loop.
std::optional<DecodedPicture> CSyncDecoder_MC::DecodeNextPicture(FourCC fourCC,
                                                                 std::span<uint8_t> output) {
  if (m_feed->Pending().empty()) m_feed->ReadNext();
  for (;;) {
    const bool draining = m_feed->Pending().empty();
    const DecodeResult result = m_decoder->Decode(m_feed->Pending(), fourCC, output);
    m_feed->Consume(result.consumed);
    if (result.picture || result.failed || draining) return result.picture;
    if (!m_feed->ReadNext() && result.consumed == 0) return std::nullopt;
  }
}

}  // namespace vyr
