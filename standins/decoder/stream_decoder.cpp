#include "standins/decoder/stream_decoder.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "foundation/host_environment.h"

namespace vyr::decoder {
namespace {

constexpr size_t kParserPiece = 64 << 10;
constexpr uint32_t kMostThreads = 16;
// What the pictures in work, one for each thread, may take: six of 8K in 10-bit 4:2:2.
constexpr int kWorkingPictureBytes = 768 << 20;
// A little more than the highest level of either codec allows.
constexpr int64_t kMostPixels = 8192 * 4608;

int ChooseThreadCount(uint32_t wanted, const AVCodecParserContext& stream) {
  // One more than the processor has, because each thread at times waits for another's picture.
  if (wanted == 0) wanted = GetWorkerCount() + 1;
  const int pictureBytes = av_image_get_buffer_size(static_cast<AVPixelFormat>(stream.format),
                                                    stream.width, stream.height, 1);
  const int affordable = kWorkingPictureBytes / std::max(pictureBytes, 1);
  return std::clamp(affordable, 1, static_cast<int>(std::min(wanted, kMostThreads)));
}

// Three zero bytes can only lead up to a start code. Anywhere else they are a sector that was never
// written, which the decoders would take for picture data.
bool HasBlankStretch(std::span<const uint8_t> accessUnit) {
  constexpr std::string_view kZeros("\0\0\0", 3);
  const std::string_view bytes(reinterpret_cast<const char*>(accessUnit.data()), accessUnit.size());
  for (size_t at = 0; (at = bytes.find_first_not_of('\0', bytes.find(kZeros, at))) != bytes.npos;) {
    if (bytes[at] != 1) return true;
  }
  return false;
}

}  // namespace

StreamDecoder::StreamDecoder(AVCodecID codec) : m_codec(avcodec_find_decoder(codec)) {
  if (!m_codec) throw std::runtime_error("libavcodec lacks the decoder");
  m_parserContext = NewContext();
  Reset();
}

size_t StreamDecoder::Push(std::span<const uint8_t> bytes) {
  size_t taken = 0;
  while (taken < bytes.size() && m_ready.empty() && !m_ended) {
    taken += Parse(bytes.subspan(taken, std::min(bytes.size() - taken, kParserPiece)));
  }
  return taken;
}

bool StreamDecoder::Drain() {
  if (m_ready.empty() && !m_ended) {
    m_ended = true;
    Parse({});
    if (m_context) Send(nullptr);
  }
  return !m_ready.empty();
}

std::optional<Picture> StreamDecoder::TakePicture() {
  if (m_ready.empty()) return std::nullopt;
  Picture picture = std::move(m_ready.front());
  m_ready.pop_front();
  return picture;
}

void StreamDecoder::Reset() {
  if (m_context) avcodec_flush_buffers(m_context.get());
  m_parser = Own(av_parser_init(m_codec->id));
  m_unitCount = 0;
  m_hasFields = false;
  m_ended = false;
  m_damage.Reset();
  m_ready.clear();
  m_lastFrame.reset();
}

int StreamDecoder::GetBuffer(AVCodecContext* context, AVFrame* frame, int /*flags*/) try {
  auto& self = *static_cast<StreamDecoder*>(context->opaque);
  const int result = self.m_pool.Allocate(*context, *frame);
  if (result == 0 && context->codec_id == AV_CODEC_ID_HEVC) self.m_damage.MarkLastBlock(*frame);
  return result;
} catch (const std::bad_alloc&) {
  av_buffer_unref(&frame->buf[0]);
  return AVERROR(ENOMEM);
}

// With several threads, the H.264 decoder tells of concealment in its log and nowhere else.
void StreamDecoder::WatchLog(void* source, int level, const char* format, va_list arguments) {
  const bool fromCodec = source && *static_cast<const AVClass**>(source) == avcodec_get_class();
  const auto* context = static_cast<const AVCodecContext*>(source);
  if (!fromCodec || context->get_buffer2 != GetBuffer) {
    av_log_default_callback(source, level, format, arguments);
  } else if (std::string_view(format).starts_with("concealing")) {
    static_cast<StreamDecoder*>(context->opaque)->m_damage.NoteDamage(context->reordered_opaque);
  }
}

AvPtr<AVCodecContext> StreamDecoder::NewContext() const {
  auto context = Own(avcodec_alloc_context3(m_codec));
  context->log_level_offset = AV_LOG_TRACE;  // the host's console is not ours to write on
  context->max_pixels = kMostPixels;
  return context;
}

bool StreamDecoder::OpenCodec() {
  auto context = NewContext();
  context->opaque = this;
  context->get_buffer2 = GetBuffer;
#if FF_API_THREAD_SAFE_CALLBACKS
  AV_NOWARN_DEPRECATED(context->thread_safe_callbacks = 1;)
#endif
  context->thread_type = FF_THREAD_FRAME;
  context->thread_count = ChooseThreadCount(m_threadCount, *m_parser);
  // The caller counts pictures, so none may be held back as doubtful or dropped as out of order.
  context->flags |= AV_CODEC_FLAG_OUTPUT_CORRUPT;
  context->strict_std_compliance = FF_COMPLIANCE_STRICT;
  if (m_codec->id == AV_CODEC_ID_H264) {
    av_log_set_callback(WatchLog);
  } else {
    // Not for H.264, where it also refuses the references that are missing in an open group.
    context->err_recognition = AV_EF_EXPLODE;
  }
  if (avcodec_open2(context.get(), m_codec, nullptr) < 0) return false;
  m_context = std::move(context);
  return true;
}

// No bytes make the parser give up the access unit that it holds.
size_t StreamDecoder::Parse(std::span<const uint8_t> bytes) {
  m_paddedInput.assign(bytes.begin(), bytes.end());
  m_paddedInput.resize(bytes.size() + AV_INPUT_BUFFER_PADDING_SIZE);
  uint8_t* unit = nullptr;
  int unitSize = 0;
  const int taken = av_parser_parse2(m_parser.get(), m_parserContext.get(), &unit, &unitSize,
                                     m_paddedInput.data(), static_cast<int>(bytes.size()),
                                     AV_NOPTS_VALUE, AV_NOPTS_VALUE, 0);
  if (unitSize > 0) Decode({unit, static_cast<size_t>(unitSize)});
  return taken;
}

void StreamDecoder::Decode(std::span<const uint8_t> accessUnit) {
  if (!m_context && !OpenCodec()) return m_damage.NoteLoss();
  const auto packet = Own(av_packet_alloc());
  packet->data = const_cast<uint8_t*>(accessUnit.data());  // libavcodec takes a copy
  packet->size = static_cast<int>(accessUnit.size());
  packet->pts = m_context->reordered_opaque = m_unitCount++;
  const bool isField = m_parser->picture_structure == AV_PICTURE_STRUCTURE_TOP_FIELD ||
                       m_parser->picture_structure == AV_PICTURE_STRUCTURE_BOTTOM_FIELD;
  m_hasFields |= isField;
  if (!isField) m_damage.Await(packet->pts);
  if (HasBlankStretch(accessUnit)) m_damage.NoteDamage(packet->pts);
  Send(packet.get());
}

// Null ends the stream.
void StreamDecoder::Send(const AVPacket* packet) {
  if (avcodec_send_packet(m_context.get(), packet) < 0) ReplaceLostPicture();
  // Each thread can have one error to report.
  for (int errors = 0; errors <= m_context->thread_count;) {
    auto frame = Own(av_frame_alloc());
    const int result = avcodec_receive_frame(m_context.get(), frame.get());
    if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return;
    if (result < 0) {
      ++errors;
      ReplaceLostPicture();
    } else {
      m_lastFrame = std::move(frame);
      m_ready.push_back(
          {.frame = m_lastFrame,
           .damaged = m_damage.IsDamaged(*m_lastFrame),
           .decodeNumber = m_hasFields ? std::nullopt : std::optional(m_lastFrame->pts)});
    }
  }
}

// An error costs one picture. Showing the last one again keeps those that follow in their places.
void StreamDecoder::ReplaceLostPicture() {
  m_damage.NoteLoss();
  if (m_lastFrame) m_ready.push_back({.frame = m_lastFrame, .damaged = true});
}

}  // namespace vyr::decoder
