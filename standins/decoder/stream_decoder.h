#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <vector>

#include "standins/decoder/damage_tracker.h"
#include "standins/decoder/libav.h"
#include "standins/decoder/picture_pool.h"

namespace vyr::decoder {

struct Picture {
  std::shared_ptr<const AVFrame> frame;
  bool damaged = false;
  // Its place in decoding order; unknown for a repeated picture and in a stream of fields.
  std::optional<int64_t> decodeNumber = std::nullopt;
};

// Turns an Annex B byte stream into pictures in presentation order. Each thread decodes a picture
// of its own, so they all go on working while the caller is busy with the last one handed out.
class StreamDecoder {
 public:
  explicit StreamDecoder(AVCodecID codec);

  // 0 chooses by the processor; huge pictures get fewer. Counts only before the stream is known.
  void SetThreadCount(uint32_t count) { m_threadCount = count; }
  bool KnowsStream() const { return m_context != nullptr; }

  // Takes bytes until a picture waits to be taken, and answers how many.
  size_t Push(std::span<const uint8_t> bytes);
  // Ends the stream; true as long as that leaves a picture to be taken.
  bool Drain();
  std::optional<Picture> TakePicture();

  // Readies the decoder for another stream; its threads and its memory stay.
  void Reset();

 private:
  static int GetBuffer(AVCodecContext* context, AVFrame* frame, int flags);
  static void WatchLog(void* source, int level, const char* format, va_list arguments);

  AvPtr<AVCodecContext> NewContext() const;
  bool OpenCodec();
  size_t Parse(std::span<const uint8_t> bytes);
  void Decode(std::span<const uint8_t> accessUnit);
  void Send(const AVPacket* packet);
  void ReplaceLostPicture();

  const AVCodec* const m_codec;
  uint32_t m_threadCount = 0;

  AvPtr<AVCodecContext> m_parserContext;
  AvPtr<AVCodecParserContext> m_parser;
  std::vector<uint8_t> m_paddedInput;
  int64_t m_unitCount = 0;  // since the last reset
  bool m_hasFields = false;
  bool m_ended = false;

  PicturePool m_pool;
  DamageTracker m_damage;
  std::deque<Picture> m_ready;
  std::shared_ptr<const AVFrame> m_lastFrame;
  AvPtr<AVCodecContext> m_context;  // last, so that its threads end before what they use
};

}  // namespace vyr::decoder
