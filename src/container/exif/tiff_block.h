#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "container/byte_reader.h"
#include "container/variant.h"

namespace vyr {

enum class TiffType : uint16_t {
  kByte = 1,
  kAscii = 2,
  kShort = 3,
  kLong = 4,
  kRational = 5,
  kSignedByte = 6,
  kUndefined = 7,
  kSignedShort = 8,
  kSignedLong = 9,
  kSignedRational = 10,
  kFloat = 11,
  kDouble = 12,
};

// One entry of a directory, as the file claims it.
struct TiffEntry {
  // A value of up to this many bytes sits in the entry itself.
  static constexpr uint64_t kInlineSize = 4;

  uint16_t tag = 0;
  TiffType type{};
  uint32_t count = 0;
  uint32_t valueField = 0;   // the entry's last four bytes as a number: an offset, or a LONG
  uint64_t valueOffset = 0;  // where the value lies in the block
  uint64_t valueSize = 0;    // bytes; 0 for an unknown type
};

// The entries of a directory (an IFD) in stored order.
using TiffDirectory = std::vector<TiffEntry>;

// The first entry with that tag, or null.
const TiffEntry* FindTiffEntry(const TiffDirectory& directory, uint32_t tag);

// A private copy of a TIFF 6.0 block. Offsets count from its header; nothing outside it is read.
class TiffBlock {
 public:
  // Nothing unless the bytes start with a TIFF header and hold all of IFD0.
  static std::optional<TiffBlock> Open(ByteSpan bytes);

  const TiffDirectory& Ifd0() const { return m_ifd0; }
  // Empty when the directory does not fit the block.
  TiffDirectory ReadDirectory(uint32_t offset) const;
  // The Exif directory that IFD0 points to, and the maker note inside an Exif directory; each is
  // empty when it is absent.
  TiffDirectory ReadExifDirectory() const;
  TiffDirectory ReadMakerNote(const TiffDirectory& exif) const;

  // An entry's value in host order: an array of all its elements, or element `index` as a scalar
  // (a rational as an array of one). An index past the count gives an empty value; text ignores the
  // index. Nothing for a floating-point or unknown type and for a value that leaves the block.
  std::optional<PzcVAR> ReadValue(const TiffEntry& entry,
                                  std::optional<uint32_t> index = std::nullopt) const;

 private:
  TiffBlock(ByteSpan bytes, ByteOrder order) : m_bytes(CopyOf(bytes)), m_order(order) {}

  std::optional<TiffDirectory> TryReadDirectory(uint32_t offset) const;

  std::vector<uint8_t> m_bytes;
  ByteOrder m_order;
  TiffDirectory m_ifd0;
};

}  // namespace vyr
