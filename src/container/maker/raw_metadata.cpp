/*
 * Gathers the maker records of a RAW movie and answers property queries from them. Parse walks the
 * boxes once, keeps copies of the records and also opens each 'QMT' box as a TIFF block. A query
 * for raw bytes is settled first, then the TIFF blocks are tried, and then the records. Values
 * inside the entry lists and the thumbnail's bytes are located at query time from the counts and
 * sizes that the kept records state.
 */
#include "container/maker/raw_metadata.h"

#include <utility>

namespace vyr {
namespace {

// The 'QCDT' count is stored in the 'QCTP' record around the entries, so its row names 'QCTP'.
constexpr RecordProperty kProperties[] = {
    {PZC_META_THMB_WIDTH, THMB_T::kType, THMB_T::kWidth},
    {PZC_META_THMB_HEIGHT, THMB_T::kType, THMB_T::kHeight},
    {PZC_META_THMB_SIZE, THMB_T::kType, THMB_T::kJpegSize},
    {PZC_META_THMB_VALUE16, THMB_T::kType, THMB_T::kValue16},
    {PZC_META_QCTP_VALUE, QCTP_T::kType, QCTP_T::kValue},
    {PZC_META_QCDT_COUNT, QCTP_T::kType, QCTP_T::kCount},
    {PZC_META_QXMI_VALUE, QXMI_T::kType, QXMI_T::kValue},
    {PZC_META_QXOK_VALUE, QXOK_T::kType, QXOK_T::kValue},
    {PZC_META_QTBO_COUNT, QTBO_T::kType, QTBO_T::kCount},
    {PZC_META_COMPRESSOR_VERSION, QXCV_T::kType, QXCV_T::kRawMovieText},
};

constexpr FieldProperty kQcdtFields[] = {
    {PZC_META_QCDT_VALUE1, QCDT_T::kValue1},
    {PZC_META_QCDT_VALUE2, QCDT_T::kValue2},
};

constexpr FieldProperty kQtboFields[] = {
    {PZC_META_QTBO_INDEX, QTBO_T::kEntryIndex},
    {PZC_META_QTBO_OFFSET, QTBO_T::kEntryOffset},
    {PZC_META_QTBO_SIZE, QTBO_T::kEntryLength},
};

// Empty unless the record counts entry `index` and holds all of it.
template <typename Layout>
ByteSpan EntryOf(ByteSpan record, uint32_t index) {
  // The stated count and the real size are both checked, since a record may count more entries
  // than it holds. For 'QTBO', entry 2 starts at 12 + 2 * 20 = 52 and needs the record to reach
  // byte 72. The 64-bit product keeps a large index from wrapping round to a valid offset.
  if (index >= Layout::kCount.NumberIn(record)) return {};
  const uint64_t offset = Layout::kCount.End() + uint64_t{index} * Layout::kEntrySize;
  return Slice(record, offset, Layout::kEntrySize).value_or(ByteSpan());
}

std::optional<PzcVAR> GetQcdtProperty(ByteSpan qctp, uint32_t id, uint32_t index) {
  const auto entry = FirstBox(EntryOf<QCTP_T>(qctp, index));
  // The entry is a box of its own, and its stated size must be exactly 24: the second value takes
  // bytes 20 to 23.
  if (!entry || entry->type != QCDT_T::kType || entry->bytes.size() != QCDT_T::kSize) {
    return std::nullopt;
  }
  return ReadListedField(kQcdtFields, id, entry->bytes);
}

std::optional<PzcVAR> GetQtboProperty(ByteSpan qtbo, uint32_t id, uint32_t index) {
  const ByteSpan entry = EntryOf<QTBO_T>(qtbo, index);
  if (entry.empty()) return std::nullopt;
  if (id != PZC_META_QTBO_ENTRY) return ReadListedField(kQtboFields, id, entry);
  std::vector<uint8_t> inHostOrder = CopyOf(entry);
  // The three fields of 4, 8 and 8 bytes cover the 20-byte entry without gaps, so the whole copy
  // is converted. The kept record stays as stored, which the single-field reads above rely on.
  for (const FieldProperty& row : kQtboFields) {
    ToHostOrder(std::span(inHostOrder).subspan(row.field.offset, row.field.size), row.field.size);
  }
  return PzcVAR(inHostOrder, PzcVariantType::kUInt8);
}

std::optional<PzcVAR> GetThumbnail(ByteSpan thmb) {
  // The field is built at query time because its length is in the record: a stored size of 5000
  // asks for bytes 24 to 5023.
  return BytesAt(THMB_T::kJpegOffset, THMB_T::kJpegSize.NumberIn(thmb)).ReadFrom(thmb);
}

}  // namespace

bool PzvOrvelMetadataBox::Parse(ByteSpan bytes) {
  auto records = MakerRecords::Walk(bytes);
  if (!records) return false;
  while (const auto record = records->Next()) {
    const FourCC type = record->type;
    if (type == QXCV_T::kType || type == QTBO_T::kType || type == THMB_T::kType) {
      m_records.Keep(*record);
    }
    if (type == kQxop) ParseQXOP(*record);
    if (PzvQMTBox::IsQmt(type)) ParseQMT(*record);
    // A refused 'QCTP' ends the walk, so the records after it are not kept.
    if (type == QCTP_T::kType && !ParseQCTP(*record)) return false;
  }
  return true;
}

bool PzvOrvelMetadataBox::ParseQCTP(const BoxView& box) {
  // Asks for the 20 bytes up to the end of the count and no more. Missing entries do not fail the
  // parse; EntryOf finds them missing when they are queried.
  if (box.bytes.size() < QCTP_T::kCount.End()) return false;
  m_records.Keep(box);
  return true;
}

void PzvOrvelMetadataBox::ParseQXOP(const BoxView& box) {
  m_records.KeepChildren(
      box, {QXFB_T::kType, QXID_T::kType, QXMI_T::kType, QXOK_T::kType, QXCM_T::kType});
}

void PzvOrvelMetadataBox::ParseQMT(const BoxView& box) {
  // Kept before it is opened, so that the raw box can be answered even when its TIFF block cannot
  // be read.
  m_records.Keep(box);
  PzvQMTBox block;
  if (block.Open(box)) m_tiffBlocks[box.type] = std::move(block);
}

std::optional<PzcVAR> PzvOrvelMetadataBox::GetProperty(const PzcMetadata::Query& query) const {
  if (query.id == PZC_PROP_RAW) {
    const ByteSpan block = m_records.Find(query.tag);
    if (!PzvQMTBox::IsQmt(query.tag) || block.empty()) return std::nullopt;
    return PzcVAR(block);
  }
  if (auto value = GetTiffTag(query)) return value;
  return GetRecordProperty(query);
}

std::optional<PzcVAR> PzvOrvelMetadataBox::GetTiffTag(const PzcMetadata::Query& query) const {
  // The map is ordered by type, so without a tag 'QMT1' is asked before 'QMT2', and the first
  // block that has the id wins.
  for (const auto& [type, block] : m_tiffBlocks) {
    if (query.tag != 0 && query.tag != type) continue;
    if (auto value = block.GetTag(query.id, query.index)) return value;
  }
  return std::nullopt;
}

std::optional<PzcVAR> PzvOrvelMetadataBox::GetRecordProperty(
    const PzcMetadata::Query& query) const {
  // For lists, no index means the first entry. GetTiffTag passes the optional on unchanged,
  // because there no index means all elements.
  const uint32_t index = query.index.value_or(0);
  switch (query.id) {
    case PZC_META_QCDT_VALUE1:
    case PZC_META_QCDT_VALUE2:
      // Callers name the entry's type here, not that of the 'QCTP' record around it. The tag is
      // therefore checked on the spot and not handed to Find, which would compare it with 'QCTP'.
      if (query.tag != 0 && query.tag != QCDT_T::kType) return std::nullopt;
      return GetQcdtProperty(m_records.Find(QCTP_T::kType), query.id, index);
    case PZC_META_QTBO_ENTRY:
    case PZC_META_QTBO_INDEX:
    case PZC_META_QTBO_OFFSET:
    case PZC_META_QTBO_SIZE:
      return GetQtboProperty(m_records.Find(QTBO_T::kType, query.tag), query.id, index);
    case PZC_META_THUMBNAIL_JPEG:
      return GetThumbnail(m_records.Find(THMB_T::kType, query.tag));
    default:
      return m_records.GetField(kProperties, query);
  }
}

}  // namespace vyr
