/*
 * Parses a TIFF block into directories and turns their entries into values. Opening checks the
 * byte order mark and the magic number, copies the bytes and reads IFD0; the Exif directory is
 * then reached through a pointer in IFD0, and the maker note through an entry of the Exif
 * directory. Reading a directory notes where each value is claimed to lie, and the claim is
 * checked against the block when the value is asked for.
 */
#include "container/exif/tiff_block.h"

#include <algorithm>
#include <utility>

namespace vyr {
namespace {

constexpr uint16_t kLittleEndianMark = 0x4949;  // "II"
constexpr uint16_t kBigEndianMark = 0x4D4D;     // "MM"
constexpr uint16_t kTiffMagic = 42;
constexpr uint16_t kExifPointerTag = 0x8769;
constexpr uint16_t kMakerNoteTag = 0x927C;
constexpr size_t kEntrySize = 12;

struct ElementFormat {
  TiffType type;
  uint32_t size;
  uint32_t numberSize;     // a rational is two numbers
  PzcVariantType subType;  // kEmpty: not answered
};

constexpr ElementFormat kElementFormats[] = {
    {TiffType::kByte, 1, 1, PzcVariantType::kUInt8},
    {TiffType::kAscii, 1, 1, PzcVariantType::kText},
    {TiffType::kShort, 2, 2, PzcVariantType::kUInt16},
    {TiffType::kLong, 4, 4, PzcVariantType::kUInt32},
    {TiffType::kRational, 8, 4, PzcVariantType::kRational},
    {TiffType::kSignedByte, 1, 1, PzcVariantType::kInt8},
    {TiffType::kUndefined, 1, 1, PzcVariantType::kUInt8},
    {TiffType::kSignedShort, 2, 2, PzcVariantType::kInt16},
    {TiffType::kSignedLong, 4, 4, PzcVariantType::kInt32},
    {TiffType::kSignedRational, 8, 4, PzcVariantType::kSignedRational},
    {TiffType::kFloat, 4, 4, PzcVariantType::kEmpty},
    {TiffType::kDouble, 8, 8, PzcVariantType::kEmpty},
};

// An unknown type gets a zeroed format. Its element size of 0 makes valueSize 0, so one odd entry
// does not spoil the rest of its directory.
ElementFormat FormatOf(TiffType type) {
  const auto* format = std::ranges::find(kElementFormats, type, &ElementFormat::type);
  return format == std::end(kElementFormats) ? ElementFormat{} : *format;
}

PzcVAR ReadArray(ByteSpan elements, const ElementFormat& format, ByteOrder order) {
  // An empty copy would have no data(), which makes no array at all.
  if (elements.empty()) return PzcVAR(elements, format.subType, format.size);
  std::vector<uint8_t> converted = CopyOf(elements);
  // Swaps by number, not by element: the big-endian rational 1/2, 00 00 00 01 00 00 00 02, has to
  // become two separate 4-byte numbers. Reversing all eight bytes at once would exchange numerator
  // and denominator.
  ToHostOrder(converted, format.numberSize, order);
  return PzcVAR(converted, format.subType, format.size);
}

PzcVAR ReadElement(ByteSpan element, const ElementFormat& format, ByteOrder order) {
  ByteReader reader(element, order);
  switch (format.subType) {
    case PzcVariantType::kUInt8:
      return PzcVAR(reader.U8());
    case PzcVariantType::kUInt16:
      return PzcVAR(reader.U16());
    case PzcVariantType::kUInt32:
      return PzcVAR(reader.U32());
    case PzcVariantType::kInt8:
      return PzcVAR(static_cast<int8_t>(reader.U8()));
    case PzcVariantType::kInt16:
      return PzcVAR(static_cast<int16_t>(reader.U16()));
    case PzcVariantType::kInt32:
      return PzcVAR(static_cast<int32_t>(reader.U32()));
    // Rationals end up here, as arrays of one. Text does not, because ReadValue answers it before
    // it looks at the index.
    default:
      return ReadArray(element, format, order);
  }
}

}  // namespace

const TiffEntry* FindTiffEntry(const TiffDirectory& directory, uint32_t tag) {
  const auto entry = std::ranges::find(directory, tag, &TiffEntry::tag);
  return entry == directory.end() ? nullptr : &*entry;
}

std::optional<TiffBlock> TiffBlock::Open(ByteSpan bytes) {
  // Both marks consist of two equal bytes, so they read the same in either order, before the order
  // is known.
  const uint16_t mark = ByteReader(bytes).U16();
  if (mark != kLittleEndianMark && mark != kBigEndianMark) return std::nullopt;
  const ByteOrder order = mark == kBigEndianMark ? ByteOrder::kBigEndian : ByteOrder::kLittleEndian;
  ByteReader header = ByteReader(bytes, order).Skip(sizeof(mark));
  if (header.U16() != kTiffMagic) return std::nullopt;

  TiffBlock block(bytes, order);
  auto ifd0 = block.TryReadDirectory(header.U32());
  if (!ifd0) return std::nullopt;
  block.m_ifd0 = std::move(*ifd0);
  return block;
}

std::optional<TiffDirectory> TiffBlock::TryReadDirectory(uint32_t offset) const {
  ByteReader reader = ByteReader(m_bytes, m_order).Skip(offset);
  const size_t count = reader.U16();
  // Room for one entry is required even of an empty directory, and for the link to the next.
  if (reader.Remaining() < std::max<size_t>(count, 1) * kEntrySize + sizeof(uint32_t)) {
    return std::nullopt;
  }
  // Allocated after the check above, so the claimed count cannot ask for more entries than the
  // block has bytes for: 3 entries need 3 * 12 + 4 = 40 bytes behind the count.
  TiffDirectory directory(count);
  for (TiffEntry& entry : directory) {
    entry.tag = reader.U16();
    entry.type = static_cast<TiffType>(reader.U16());
    entry.count = reader.U32();
    // Taken before the field is read, while the reader still stands at it. In a directory at
    // offset 8 the first entry starts at 10 and its field at 18.
    const size_t fieldOffset = m_bytes.size() - reader.Remaining();
    entry.valueField = reader.U32();
    // Multiplied in 64 bits: 0x20000000 rationals of 8 bytes would wrap to 0 in 32 bits and pass
    // for an inline value.
    entry.valueSize = uint64_t{entry.count} * FormatOf(entry.type).size;
    entry.valueOffset = entry.valueSize <= TiffEntry::kInlineSize ? fieldOffset : entry.valueField;
  }
  return directory;
}

TiffDirectory TiffBlock::ReadDirectory(uint32_t offset) const {
  return TryReadDirectory(offset).value_or(TiffDirectory());
}

TiffDirectory TiffBlock::ReadExifDirectory() const {
  const TiffEntry* pointer = FindTiffEntry(m_ifd0, kExifPointerTag);
  // A value too large for the entry would make valueField the position of an array instead of the
  // directory's own offset.
  if (!pointer || pointer->valueSize > TiffEntry::kInlineSize) return {};
  return ReadDirectory(pointer->valueField);
}

TiffDirectory TiffBlock::ReadMakerNote(const TiffDirectory& exif) const {
  const TiffEntry* note = FindTiffEntry(exif, kMakerNoteTag);
  // The reverse of the Exif pointer: here the value itself is the directory, so it must lie
  // outside the entry for valueField to be its offset.
  if (!note || note->valueSize <= TiffEntry::kInlineSize) return {};
  return ReadDirectory(note->valueField);
}

std::optional<PzcVAR> TiffBlock::ReadValue(const TiffEntry& entry,
                                           std::optional<uint32_t> index) const {
  const ElementFormat format = FormatOf(entry.type);
  const auto elements = Slice(m_bytes, entry.valueOffset, entry.valueSize);
  if (!elements || format.subType == PzcVariantType::kEmpty) return std::nullopt;
  if (!index || entry.type == TiffType::kAscii) return ReadArray(*elements, format, m_order);
  // Cuts from the value, not from the block, so that an index past the count cannot reach
  // neighbouring bytes. Of three SHORTs, index 2 takes bytes 4 and 5, while index 3 would start at
  // the end of the 6 bytes and gives an empty value.
  const auto element = Slice(*elements, uint64_t{*index} * format.size, format.size);
  return element ? ReadElement(*element, format, m_order) : PzcVAR();
}

}  // namespace vyr
