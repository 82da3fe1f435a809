/*
 * Writes a picture as a PNG file: the signature, then chunks that all go through WriteChunk. The
 * rows are filtered and compressed in memory as a whole and form a single IDAT chunk.
 */
#include "tools/vyr_host/output/png.h"

#include <zlib.h>

#include <stdexcept>
#include <vector>

namespace vyr::host_tool {
namespace {

// PNG stores numbers with the high byte first: 1920 becomes the bytes 0, 7 and 128 after another
// 0.
std::string BigEndian(uint32_t value) {
  return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

std::string Deflate(std::span<const uint8_t> bytes) {
  // The size goes in as the room in the buffer and comes back as the packed length, to which the
  // string is then cut.
  uLongf size = compressBound(bytes.size());
  std::string packed(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, bytes.data(), bytes.size(),
                Z_BEST_SPEED) != Z_OK) {
    throw std::runtime_error("cannot compress the picture");
  }
  packed.resize(size);
  return packed;
}

void WriteChunk(OutputFile& file, const char* type, const std::string& data) {
  const std::string body = type + data;
  // The length counts the data alone, while the checksum also covers the type.
  file.Write(BigEndian(data.size()));
  file.Write(body);
  file.Write(BigEndian(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size())));
}

// Each row under the filter "Sub": every byte less that of the pixel to its left.
std::vector<uint8_t> FilterRows(const RgbPicture& picture) {
  constexpr uint8_t kSubFilter = 1;
  constexpr size_t kPixelBytes = 3;
  const size_t rowBytes = kPixelBytes * picture.width;
  std::vector<uint8_t> filtered;
  filtered.reserve(picture.pixels.size() + picture.height);
  for (size_t y = 0; y < picture.height; ++y) {
    const auto row = picture.pixels.subspan(y * rowBytes, rowBytes);
    // Each row starts with its filter byte. Differences wrap at 256: 10 to the right of 250 is
    // stored as 16, and a reader's addition wraps back to 10.
    filtered.push_back(kSubFilter);
    for (size_t i = 0; i < rowBytes; ++i)
      filtered.push_back(row[i] - (i < kPixelBytes ? 0 : row[i - kPixelBytes]));
  }
  return filtered;
}

}  // namespace

void WritePng(OutputFile& file, const RgbPicture& picture) {
  constexpr char kDepth = 8, kTrueColour = 2, kDefaultMethod = 0;
  file.Write("\x89PNG\r\n\x1A\n");
  WriteChunk(file, "IHDR",
             BigEndian(picture.width) + BigEndian(picture.height) +
                 std::string{kDepth, kTrueColour, kDefaultMethod, kDefaultMethod, kDefaultMethod});
  if (!picture.iccProfile.empty()) {
    WriteChunk(file, "iCCP",
               picture.profileName + '\0' + kDefaultMethod + Deflate(picture.iccProfile));
  }
  WriteChunk(file, "IDAT", Deflate(FilterRows(picture)));
  WriteChunk(file, "IEND", "");
}

}  // namespace vyr::host_tool
