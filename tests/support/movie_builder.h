// Builds boxes and small movies piece by piece, sound or malformed, as expressions:
//
//   Box("edts", {FullBox("elst", {Words({1, 3003, 1001, 0x10000})})})
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace vyr::test {

using Bytes = std::vector<uint8_t>;
using Parts = std::initializer_list<Bytes>;

Bytes Join(Parts parts);
// Big-endian numbers of 16, 32 and 64 bits.
Bytes Shorts(const std::vector<uint16_t>& values);
Bytes Words(const std::vector<uint32_t>& values);
Bytes LongWords(const std::vector<uint64_t>& values);
Bytes Text(std::string_view text);
// first, first + 1, ...: bytes that show where they were read from.
Bytes Counting(size_t size, uint8_t first = 0);

Bytes Box(std::string_view type, Parts body = {});
Bytes FullBox(std::string_view type, Parts body, uint32_t versionAndFlags = 0);
// A sample table: the number of rows, then the rows.
Bytes Table(std::string_view type, const std::vector<std::vector<uint32_t>>& rows);
Bytes SampleSizeTable(const std::vector<uint32_t>& sizes);
Bytes ConstantSampleSize(uint32_t size, uint32_t count);
Bytes EditList(uint32_t mediaTime);
// The maker's 'uuid' box.
Bytes MakerBox(Parts records);

// Sample entries. Pictures are 640x360, sound is 48 kHz; `rest` follows the fixed part.
Bytes VisualEntry(std::string_view format, Parts rest = {});
Bytes SoundEntry(std::string_view format, uint16_t version, uint16_t channels, uint16_t bits,
                 Parts rest = {});
Bytes PlainEntry(std::string_view format, Parts rest = {});

struct TrackPlan {
  std::string handler = "vide";
  std::vector<Bytes> entries = {VisualEntry("avc1")};
  uint64_t duration = 0;
  Bytes tables = {};  // The children of 'stbl' after 'stsd'.
  Bytes extra = {};   // Further children of 'trak'.
  bool enabled = true;
  uint8_t headerVersion = 0;
  uint64_t date = 1;  // Of 'tkhd' and 'mdhd', in seconds since 1904.
};

inline constexpr uint32_t kPlanTimeScale = 30000;
inline constexpr uint32_t kPlanTrackId = 7;

Bytes FileType(std::string_view brands = "mp42QAEP");  // The major brand, then the compatible ones.
Bytes MovieHeader(uint64_t duration = 0, uint8_t version = 0, uint64_t date = 1);
Bytes MediaBox(const TrackPlan& plan);
Bytes TrackBox(const TrackPlan& plan);

// 'ftyp' with one compatible brand, 'mdat' with `media` at kMediaOffset, then 'moov'.
inline constexpr uint32_t kMediaOffset = 28;
Bytes MovieFile(Parts movieChildren, const Bytes& media = {}, std::string_view brands = "mp42QAEP");

}  // namespace vyr::test
