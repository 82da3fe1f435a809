/*
 * Serves a movie's pictures by index through a single decode buffer. Decode steps the decoder
 * forward until it reaches the wanted picture, and Read puts the cache in front of it. The cache
 * may take over the buffer, so Decode allocates a new one when it finds none.
 */
#include "host/clip/movie_source.h"

#include <utility>

#include "platform/system.h"

namespace vyr {

MovieSource::MovieSource(std::unique_ptr<CSyncDecoder> decoder, FourCC fourCC)
    : m_decoder(std::move(decoder)),
      m_fourCC(fourCC),
      m_pictureBytes(m_decoder->GetFrameBufferSize(fourCC)) {}

std::optional<MoviePicture> MovieSource::Decode(int32_t frameIndex) {
  if (!m_decodeBuffer) m_decodeBuffer = AllocatePictureBuffer(m_pictureBytes);

  MoviePicture picture = {.pixels = m_decodeBuffer.get()};
  std::optional<int64_t> reached;
  // An empty `reached` differs from each index and ranks below it, so index 0 counts as progress.
  // For frame 7 the decoder may deliver 4, then 7 as a continued stream.
  while (reached != frameIndex) {
    const auto decoded = m_decoder->DecodeFrame(frameIndex, /*continueStream=*/reached.has_value(),
                                                m_fourCC, {m_decodeBuffer.get(), m_pictureBytes});
    if (!decoded || decoded->index <= reached || decoded->index > frameIndex) return std::nullopt;
    reached = decoded->index;
    picture.damaged |= decoded->damaged;
  }
  return picture;
}

std::optional<MoviePicture> MovieSource::Read(const FrameRequest& request) {
  if (!m_cacheEnabled || request.BypassesCache()) {
    m_cache.Clear();
    return Decode(request.frameIndex);
  }
  if (const uint8_t* cached = m_cache.Find(request.frameIndex)) return MoviePicture{cached};

  const auto picture = Decode(request.frameIndex);
  // Damaged pictures stay uncached, so a later request decodes them again.
  if (picture && !picture->damaged) {
    m_cache.Add(request.frameIndex, m_decodeBuffer, platform::AvailablePageFileBytes());
  }
  return picture;
}

}  // namespace vyr
