#include "standins/image_library/jpeg_headers.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "container/byte_reader.h"

namespace vyr::image_library {
namespace {

constexpr uint8_t kMarkerPrefix = 0xFF;
constexpr uint8_t kStartOfImage = 0xD8;
constexpr uint8_t kEndOfImage = 0xD9;
constexpr uint8_t kStartOfScan = 0xDA;
constexpr uint8_t kApp1 = 0xE1;

constexpr size_t kMarkerSize = 2;
constexpr size_t kLengthSize = 2;

// Far more than any writer needs; a file made of empty segments must not hold the caller up.
constexpr int kMaxMarkers = 10'000;

// The three markers missing from this range are those of tables and extensions.
bool IsFrameHeader(uint8_t marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Restart markers and the temporary marker have no segment.
bool StandsAlone(uint8_t marker) { return (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01; }

// The signature is followed by one byte of padding and then the TIFF block.
void ReadExifSegment(ByteSpan segment, JpegHeaders& headers) {
  constexpr std::string_view kSignature("Exif\0", 5);
  ByteReader reader(segment);
  if (std::ranges::equal(reader.Bytes(kSignature.size()), kSignature)) {
    headers.tiffBlock = CopyOf(reader.Skip(1).Rest());
  }
}

void ReadFrameHeader(ByteSpan segment, JpegHeaders& headers) {
  ByteReader reader = ByteReader(segment).Skip(1);  // the sample precision
  headers.height = reader.U16();
  headers.width = reader.U16();
}

}  // namespace

std::optional<JpegHeaders> ReadJpegHeaders(const ReadAt& read) {
  std::array<uint8_t, kMarkerSize + kLengthSize> head;
  if (!read(0, head) || head[0] != kMarkerPrefix || head[1] != kStartOfImage) return std::nullopt;

  JpegHeaders headers;
  uint64_t offset = kMarkerSize;
  for (int i = 0; i < kMaxMarkers && read(offset, head) && head[0] == kMarkerPrefix; ++i) {
    const uint8_t marker = head[1];
    const bool isFillByte = marker == kMarkerPrefix;
    if (isFillByte || StandsAlone(marker)) {
      offset += isFillByte ? 1 : kMarkerSize;
      continue;
    }
    const size_t length = ByteReader(head).Skip(kMarkerSize).U16();
    if (marker == kStartOfScan || marker == kEndOfImage || length < kLengthSize) break;

    const bool mayBeExif = marker == kApp1 && headers.tiffBlock.empty();
    if (mayBeExif || IsFrameHeader(marker)) {
      std::vector<uint8_t> segment(length - kLengthSize);
      if (!read(offset + head.size(), segment)) break;
      mayBeExif ? ReadExifSegment(segment, headers) : ReadFrameHeader(segment, headers);
    }
    offset += kMarkerSize + length;
  }
  return headers;
}

}  // namespace vyr::image_library
