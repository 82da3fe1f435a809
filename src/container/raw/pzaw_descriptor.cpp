#include "container/raw/pzaw_descriptor.h"

namespace vyr {
namespace {

constexpr size_t kFixedPartSize = tagPZC_STSD_V::kStoredSize + 2 * sizeof(uint16_t);

template <typename Box>
std::optional<Box> Parsed(ByteSpan bytes) {
  Box box;
  if (!box.Parse(bytes)) return std::nullopt;
  return box;
}

}  // namespace

bool PzvPZAWEntry::Parse(ByteSpan bytes) {
  const auto entry = FirstBox(bytes);
  if (!entry || entry->type != kRawVideoFormat) return false;
  m_value1 = entry->From(tagPZC_STSD_V::kStoredSize).U16();

  // The last box of each type counts, and a broken 'QDI1' spoils the 'CMP1' before it.
  PzcBoxCursor children(bytes, kFixedPartSize, PzcBoxCursor::Overrun::kCut);
  while (const auto child = children.Next()) {
    const ByteSpan toEntryEnd = bytes.subspan(child->bytes.data() - bytes.data());
    if (child->type == BoxCode("CMP1")) {
      m_compressedVideo = Parsed<PzvPZXCompressedVideoBox>(toEntryEnd);
    } else if (child->type == BoxCode("QDI1")) {
      m_displayInformation = Parsed<PzvDisplayInformationSpecificBox>(toEntryEnd);
      if (!m_displayInformation) m_compressedVideo.reset();
    }
  }
  return m_compressedVideo && m_displayInformation;
}

std::optional<PzcVAR> PzvPZAWEntry::GetProperty(uint32_t id, uint32_t tag, uint32_t index) const {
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
