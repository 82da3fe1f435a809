#include "tests/support/tiff_builder.h"

#include <algorithm>

namespace vyr::test {
namespace {

constexpr size_t kHeaderSize = 8;

Bytes Number(ByteOrder order, uint64_t value, size_t size) {
  Bytes bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(value >> 8 * i);
  if (order == ByteOrder::kBigEndian) std::ranges::reverse(bytes);
  return bytes;
}

Bytes Value(ByteOrder order, const TiffField& field) {
  constexpr size_t kNumberSizeOfType[] = {0, 1, 1, 2, 4, 4, 1, 1, 2, 4, 4, 4, 8};
  Bytes value;
  for (const int64_t number : field.numbers) {
    value = Join({value, Number(order, number, kNumberSizeOfType[static_cast<int>(field.type)])});
  }
  return value;
}

// The entries, then the values that do not fit them.
Bytes Directory(ByteOrder order, const TiffFields& fields, size_t offset) {
  const size_t valuesOffset = offset + 2 + 12 * fields.size() + 4;
  Bytes entries = Number(order, fields.size(), 2);
  Bytes values;
  for (const TiffField& field : fields) {
    const bool rational =
        field.type == TiffType::kRational || field.type == TiffType::kSignedRational;
    Bytes value = Value(order, field);
    if (value.size() > 4) {
      values = Join({values, value});
      value = Number(order, valuesOffset + values.size() - value.size(), 4);
    }
    value.resize(4);
    entries =
        Join({entries, Number(order, field.tag, 2), Number(order, static_cast<int>(field.type), 2),
              Number(order, field.numbers.size() / (rational ? 2 : 1), 4), value});
  }
  return Join({entries, Bytes(4), values});
}

}  // namespace

TiffField TiffText(uint16_t tag, std::string_view text) {
  TiffField field{tag, TiffType::kAscii, {text.begin(), text.end()}};
  field.numbers.push_back(0);
  return field;
}

Bytes TiffBytes(ByteOrder order, TiffFields ifd0, TiffFields exif, const TiffFields& makerNote) {
  const bool hasExif = !exif.empty() || !makerNote.empty();
  if (hasExif) ifd0.push_back({0x8769, TiffType::kLong, {0}});
  const size_t exifOffset = kHeaderSize + Directory(order, ifd0, 0).size();
  if (hasExif) ifd0.back().numbers = {static_cast<int64_t>(exifOffset)};
  if (!makerNote.empty()) {
    exif.push_back({0x927C, TiffType::kUndefined, {}});
    const Bytes note = Directory(order, makerNote, exifOffset + Directory(order, exif, 0).size());
    exif.back().numbers.assign(note.begin(), note.end());
  }
  return Join({Text(order == ByteOrder::kBigEndian ? "MM" : "II"), Number(order, 42, 2),
               Number(order, kHeaderSize, 4), Directory(order, ifd0, kHeaderSize),
               hasExif ? Directory(order, exif, exifOffset) : Bytes()});
}

Bytes ExifJpeg(const Bytes& tiff) {
  return Join({Shorts({0xFFD8, 0xFFE1, static_cast<uint16_t>(tiff.size() + 8)}), Text("Exif"),
               Bytes(2), tiff});
}

}  // namespace vyr::test
