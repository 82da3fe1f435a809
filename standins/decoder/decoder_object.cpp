/*
 * Puts a StreamDecoder and a PicturePacker behind a table of C functions. Bytes go in through
 * Push; the host then asks for the status, which takes the next picture from the stream and makes
 * it current, and the picture info and copy requests act on that picture until the next status or
 * a reset. Entry wraps the member functions for the table and turns exceptions into return values.
 */
#include "standins/decoder/decoder_object.h"

#include <vector>

#include "standins/decoder/picture_packer.h"
#include "standins/decoder/stream_decoder.h"

namespace vyr::decoder {
namespace {

constexpr uint32_t kSuccess = 0;
constexpr uint32_t kFailure = 1;

class DecoderObject : public MCDecoderObject {
 public:
  DecoderObject(AVCodecID codec, MCStreamRecordLayout streamRecord)
      : MCDecoderObject(), m_stream(codec), m_streamLayout(streamRecord) {}

  uint32_t Push(const uint8_t* bytes, uint32_t count) {
    return bytes ? static_cast<uint32_t>(m_stream.Push({bytes, count})) : m_stream.Drain();
  }

  uint32_t Control(uint32_t value, MCControl id, void* data, uint32_t size) {
    switch (id) {
      case MCControl::kReset:
        return Reset();
      case MCControl::kGetStatus:
        return NextStatus();
      case MCControl::kGetPictureInfo:
        // The size is that of the record, yet what gets written to the data is a pointer to it.
        // The stream info request works the same way, whereas a copy request passes the descriptor
        // itself.
        return data && size == sizeof m_info ? GetPictureInfo(data) : kFailure;
      case MCControl::kCopyPicture:
        return data && size == sizeof(MCFrameDescriptor) ? CopyPicture(data) : kFailure;
      case MCControl::kGetStreamInfo:
        return data && size == m_streamLayout.size ? GetStreamInfo(data) : kFailure;
      case MCControl::kSetThreadCount:
        m_stream.SetThreadCount(value);
        return kSuccess;
      case MCControl::kSetMode:
      case MCControl::kSetFlags:
      case MCControl::kOption085:
      case MCControl::kOption089:
      case MCControl::kOption08A:
      case MCControl::kOption08D:
      case MCControl::kOption1B3:
      case MCControl::kOption1B7:
      case MCControl::kOption302:
      case MCControl::kHevcSetUp:
        return kSuccess;  // libavcodec has no counterpart
    }
    // Reached by numbers that match no enumerator.
    return kFailure;
  }

  uint32_t Reset() {
    m_current.reset();
    m_stream.Reset();
    return kSuccess;
  }

 private:
  uint32_t NextStatus() {
    // Asking for the status has a side effect: the previous picture is let go even if the host
    // never copied it, and even if no new one is ready.
    m_current = m_stream.TakePicture();
    if (!m_current) return 0;
    return kMCStatusPictureReady | (m_current->damaged ? kMCStatusDamaged : 0);
  }

  uint32_t GetPictureInfo(void* answer) {
    if (!m_current) return kFailure;
    // The host receives a pointer to this member, so the contents hold until the next such request
    // and the memory until the object is freed. Without a decode number, both the signature and
    // the number are 0.
    m_info = {.width = m_current->frame->width,
              .height = m_current->frame->height,
              .signature = m_current->decodeNumber ? MCPictureInfo::kHasDecodeNumber : 0,
              .decodeNumber = m_current->decodeNumber.value_or(0)};
    *static_cast<const MCPictureInfo**>(answer) = &m_info;
    return kSuccess;
  }

  uint32_t CopyPicture(const void* descriptor) {
    const auto& target = *static_cast<const MCFrameDescriptor*>(descriptor);
    return m_current && m_packer.Pack(*m_current->frame, target) ? kSuccess : kFailure;
  }

  uint32_t GetStreamInfo(void* answer) {
    if (!m_stream.KnowsStream()) return kFailure;
    // The first call fills the record with zeros. Later calls leave the size unchanged, so
    // pointers handed out earlier stay valid.
    m_streamRecord.resize(m_streamLayout.size);
    m_streamRecord[m_streamLayout.flagOffset] = 1;
    *static_cast<const uint8_t**>(answer) = m_streamRecord.data();
    return kSuccess;
  }

  StreamDecoder m_stream;
  PicturePacker m_packer;
  std::optional<Picture> m_current;  // the one that the last status announced
  MCPictureInfo m_info;
  const MCStreamRecordLayout m_streamLayout;
  std::vector<uint8_t> m_streamRecord;
};

// Runs an operation for the table: no exception may leave the library.
template <auto kOperation, uint32_t kOnException, typename... Arguments>
uint32_t Entry(MCDecoderObject* self, Arguments... arguments) try {
  // The cast requires an object that came from CreateDecoderObject.
  return (static_cast<DecoderObject*>(self)->*kOperation)(arguments...);
} catch (...) {
  return kOnException;
}

}  // namespace

MCDecoderObject* CreateDecoderObject(AVCodecID codec, MCStreamRecordLayout streamRecord) noexcept
    try {
  MCDecoderObject* object = new DecoderObject(codec, streamRecord);
  // Push answers with the stream's result instead of a success code, so an exception there is
  // reported as 0, while the other wrapped entries report kFailure, which is 1.
  object->push = Entry<&DecoderObject::Push, 0>;
  object->control = Entry<&DecoderObject::Control, kFailure>;
  object->done = [](MCDecoderObject* self, int32_t) {
    return Entry<&DecoderObject::Reset, kFailure>(self);
  };
  // The cast makes delete run DecoderObject's destructor, which releases the stream, the packer
  // and the current picture. The done entry merely resets, and the object remains usable after it.
  object->free = [](MCDecoderObject* self) { delete static_cast<DecoderObject*>(self); };
  return object;
} catch (...) {
  return nullptr;
}

}  // namespace vyr::decoder
