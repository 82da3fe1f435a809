#include "container/exif/exif_reader.h"

#include <algorithm>
#include <array>

#include "platform/file.h"

namespace vyr {
namespace {

// The TIFF block of the Exif segment that `jpeg` starts with; empty when there is none.
ByteSpan FindTiffBlock(ByteSpan jpeg) {
  constexpr uint32_t kStartOfImageAndApp1 = 0xFFD8FFE1;
  constexpr std::array<uint8_t, 5> kExifSignature = {'E', 'x', 'i', 'f', 0};
  constexpr size_t kSegmentHeaderSize = 8;  // length, signature, a byte of padding
  constexpr size_t kTiffHeaderSize = 8;

  ByteReader reader(jpeg);
  if (reader.U32() != kStartOfImageAndApp1) return {};
  const size_t length = reader.U16();
  if (length < kSegmentHeaderSize + kTiffHeaderSize || length >= jpeg.size()) return {};
  if (!std::ranges::equal(reader.Bytes(kExifSignature.size()), kExifSignature)) return {};
  reader.Skip(1);
  // The length does not count the markers, so it can still claim a few bytes too many.
  return reader.Bytes(std::min(length - kSegmentHeaderSize, reader.Remaining()));
}

}  // namespace

bool QnpTHM::Open(ByteSpan jpeg) {
  if (!jpeg.empty()) m_jpeg = CopyOf(jpeg);
  m_block = TiffBlock::Open(FindTiffBlock(m_jpeg));
  if (!m_block) return false;
  m_exif = m_block->ReadExifDirectory();
  m_makerNote = m_block->ReadMakerNote(m_exif);
  return true;
}

bool QnpTHM::ReadFile(const std::u16string& path) {
  const auto bytes = platform::ReadWholeFile(path);
  return bytes && !bytes->empty() && Open(*bytes);
}

std::optional<PzcVAR> QnpTHM::GetTag(uint32_t tag, std::optional<uint32_t> index) const {
  if (!m_block) return std::nullopt;
  for (const TiffDirectory* directory : {&m_block->Ifd0(), &m_exif, &m_makerNote}) {
    const TiffEntry* entry = FindTiffEntry(*directory, tag);
    if (entry) return m_block->ReadValue(*entry, index);
  }
  return std::nullopt;
}

bool PzvTIFFIDF::Open(ByteSpan block) {
  m_block = TiffBlock::Open(block);
  return m_block.has_value();
}

std::optional<PzcVAR> PzvTIFFIDF::GetTag(uint32_t tag, std::optional<uint32_t> index) const {
  const TiffEntry* entry = m_block ? FindTiffEntry(m_block->Ifd0(), tag) : nullptr;
  return entry ? m_block->ReadValue(*entry, index) : std::nullopt;
}

}  // namespace vyr
