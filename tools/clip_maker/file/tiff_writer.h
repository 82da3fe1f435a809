#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string_view>

#include "tools/clip_maker/file/box_writer.h"

namespace vyr::clip_maker {

// One big-endian TIFF directory. Setting a tag again replaces its value.
class TiffDirectory {
 public:
  TiffDirectory& Text(uint16_t tag, std::string_view text);
  TiffDirectory& Shorts(uint16_t tag, std::span<const uint16_t> values);
  TiffDirectory& Longs(uint16_t tag, std::span<const uint32_t> values);
  TiffDirectory& Short(uint16_t tag, uint16_t value) { return Shorts(tag, {&value, 1}); }
  TiffDirectory& Long(uint16_t tag, uint32_t value) { return Longs(tag, {&value, 1}); }
  TiffDirectory& Undefined(uint16_t tag, ByteView bytes);

  // The entries and then their values, to be stored `offset` bytes after the TIFF header's start.
  Bytes Write(size_t offset) const;

  // Where `Write` puts the value of a tag that is too long for its entry, from the directory's
  // start.
  size_t ValueOffset(uint16_t tag) const;

 private:
  enum class FieldType : uint16_t { kAscii = 2, kShort = 3, kLong = 4, kUndefined = 7 };
  struct Field {
    FieldType type;
    size_t count;
    Bytes value;
  };

  std::map<uint16_t, Field> m_fields;
};

// A JPEG APP1 segment, marker included, that chains the three directories.
Bytes WriteExifSegment(TiffDirectory ifd0, TiffDirectory exif, const TiffDirectory& makerNote);

}  // namespace vyr::clip_maker
