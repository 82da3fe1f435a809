/*
 * Describes a RAW video track by adding the values of its sample entry to those of the general MP4
 * video descriptor. Init takes the entry for the base class first and then parses the boxes inside
 * it. Both child boxes are required, and a query goes to the base class, the codec parameters and
 * the picture areas in turn.
 */
#include "container/raw/pzaw_descriptor.h"

namespace vyr {
namespace {

// The child boxes start after two 16-bit values, the first of which is m_value1.
constexpr size_t kFixedPartSize = tagPZC_STSD_V::kStoredSize + 2 * sizeof(uint16_t);

// Parses the last child of that type, which may use all bytes up to the end of the entry.
template <typename Box>
std::optional<Box> ParseLastChild(ByteSpan entry, FourCC type) {
  ByteSpan toEntryEnd;
  PzcBoxCursor children(entry, kFixedPartSize, PzcBoxCursor::Overrun::kCut);
  while (const auto child = children.Find(type)) {
    // The distance between the pointers is the child's offset in the entry. A child at byte 100 of
    // a 300-byte entry gets the 200 bytes from its own header on, and a later match replaces it.
    toEntryEnd = entry.subspan(child->bytes.data() - entry.data());
  }
  Box box;
  if (!box.Parse(toEntryEnd)) return std::nullopt;
  return box;
}

}  // namespace

bool PzvPZAWEntry::Parse(ByteSpan bytes) {
  const auto entry = FirstBox(bytes);
  if (!entry || entry->type != kRawVideoFormat) return false;
  m_value1 = entry->From(tagPZC_STSD_V::kStoredSize).U16();
  m_compressedVideo = ParseLastChild<PzvPZXCompressedVideoBox>(bytes, BoxCode("CMP1"));
  m_displayInformation = ParseLastChild<PzvDisplayInformationSpecificBox>(bytes, BoxCode("QDI1"));
  return m_compressedVideo && m_displayInformation;
}

std::optional<PzcVAR> PzvPZAWEntry::GetProperty(uint32_t id, uint32_t tag, uint32_t index) const {
  // An entry that parsed only in part answers nothing at all.
  if (!m_compressedVideo || !m_displayInformation) return std::nullopt;
  if (id == PZC_PROP_PZAW_VALUE1) return PzcVAR(m_value1);
  if (auto value = m_compressedVideo->GetProperty(id, tag, index)) return value;
  return m_displayInformation->GetProperty(id, index);
}

bool PzvPZAWDescriptor::Init(const PzcMediaBox& media, uint32_t index) {
  return TakeEntry(media, index) && m_rawEntry.Parse(media.GetSampleDescriptionBytes(index));
}

uint32_t PzvPZAWDescriptor::GetDepth() const {
  return GetProperty(PZC_PROP_CMP1_BYTE32).value_or(PzcVAR()).GetUInt32();
}

std::optional<PzcVAR> PzvPZAWDescriptor::Answer(const Query& query) const {
  if (auto value = PzcMp4VideoDescriptor::Answer(query)) return value;
  return m_rawEntry.GetProperty(query.id, query.tag, query.index);
}

}  // namespace vyr
