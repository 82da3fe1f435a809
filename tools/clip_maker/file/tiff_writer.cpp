#include "tools/clip_maker/file/tiff_writer.h"

namespace vyr::clip_maker {
namespace {

constexpr size_t kHeaderSize = 8;
constexpr size_t kEntrySize = 12;
constexpr size_t kInlineValueSize = 4;
constexpr uint16_t kExifPointerTag = 0x8769;
constexpr uint16_t kMakerNoteTag = 0x927C;
constexpr uint16_t kApp1Marker = 0xFFE1;

// Values start at even offsets.
size_t StoredSize(const Bytes& value) {
  return value.size() > kInlineValueSize ? value.size() + value.size() % 2 : 0;
}

template <typename Number>
Bytes BigEndian(std::span<const Number> values) {
  ByteWriter bytes;
  for (const Number value : values) bytes.Number(value, sizeof value);
  return bytes.Take();
}

}  // namespace

TiffDirectory& TiffDirectory::Text(uint16_t tag, std::string_view text) {
  m_fields[tag] = {FieldType::kAscii, text.size() + 1, ByteWriter().Text(text).U8(0).Take()};
  return *this;
}

TiffDirectory& TiffDirectory::Shorts(uint16_t tag, std::span<const uint16_t> values) {
  m_fields[tag] = {FieldType::kShort, values.size(), BigEndian(values)};
  return *this;
}

TiffDirectory& TiffDirectory::Longs(uint16_t tag, std::span<const uint32_t> values) {
  m_fields[tag] = {FieldType::kLong, values.size(), BigEndian(values)};
  return *this;
}

TiffDirectory& TiffDirectory::Undefined(uint16_t tag, ByteView bytes) {
  m_fields[tag] = {FieldType::kUndefined, bytes.size(), BigEndian(bytes)};
  return *this;
}

size_t TiffDirectory::ValueOffset(uint16_t tag) const {
  // The entry count, the entries, and the offset of a next directory.
  size_t offset = 2 + m_fields.size() * kEntrySize + 4;
  for (const auto& [earlier, field] : m_fields) {
    if (earlier < tag) offset += StoredSize(field.value);
  }
  return offset;
}

Bytes TiffDirectory::Write(size_t offset) const {
  ByteWriter entries;
  ByteWriter values;
  entries.U16(m_fields.size());
  for (const auto& [tag, field] : m_fields) {
    entries.U16(tag).U16(static_cast<uint16_t>(field.type)).U32(field.count);
    if (const size_t stored = StoredSize(field.value); stored > 0) {
      entries.U32(offset + ValueOffset(tag));
      values.Add(field.value).Zeros(stored - field.value.size());
    } else {
      entries.Add(field.value).Zeros(kInlineValueSize - field.value.size());
    }
  }
  return entries.U32(0).Add(values).Take();
}

Bytes WriteExifSegment(TiffDirectory ifd0, TiffDirectory exif, const TiffDirectory& makerNote) {
  // No size depends on an offset, so each directory is laid out once with a blank and then filled.
  const size_t exifOffset = kHeaderSize + ifd0.Long(kExifPointerTag, 0).Write(0).size();
  ifd0.Long(kExifPointerTag, static_cast<uint32_t>(exifOffset));
  exif.Undefined(kMakerNoteTag, makerNote.Write(0));
  exif.Undefined(kMakerNoteTag, makerNote.Write(exifOffset + exif.ValueOffset(kMakerNoteTag)));

  ByteWriter payload;
  payload.Text("Exif", 6).Text("MM").U16(42).U32(kHeaderSize);
  payload.Add(ifd0.Write(kHeaderSize)).Add(exif.Write(exifOffset));
  return ByteWriter().U16(kApp1Marker).U16(payload.Size() + 2).Add(payload).Take();
}

}  // namespace vyr::clip_maker
