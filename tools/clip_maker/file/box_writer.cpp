#include "tools/clip_maker/file/box_writer.h"

namespace vyr::clip_maker {

ByteWriter& ByteWriter::Number(uint64_t value, size_t size) {
  while (size-- > 0) m_bytes.push_back(static_cast<uint8_t>(value >> (8 * size)));
  return *this;
}

ByteWriter& ByteWriter::Zeros(size_t count) {
  m_bytes.resize(m_bytes.size() + count);
  return *this;
}

ByteWriter& ByteWriter::Add(ByteView bytes) {
  m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
  return *this;
}

ByteWriter& ByteWriter::Text(std::string_view text) {
  m_bytes.insert(m_bytes.end(), text.begin(), text.end());
  return *this;
}

ByteWriter& ByteWriter::Text(std::string_view text, size_t size) {
  text = text.substr(0, size);
  return Text(text).Zeros(size - text.size());
}

ByteWriter& ByteWriter::Box(std::string_view type, ByteView payload) {
  return U32(payload.size() + 8).Text(type).Add(payload);
}

ByteWriter& ByteWriter::FullBox(std::string_view type, ByteView payload, uint32_t versionAndFlags) {
  return U32(payload.size() + 12).Text(type).U32(versionAndFlags).Add(payload);
}

}  // namespace vyr::clip_maker
