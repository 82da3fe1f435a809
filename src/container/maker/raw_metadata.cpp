#include "container/maker/raw_metadata.h"

#include <utility>

namespace vyr {
namespace {

constexpr FourCC kThmb = BoxCode("THMB");
constexpr FourCC kQctp = BoxCode("QCTP");
constexpr FourCC kQcdt = BoxCode("QCDT");
constexpr FourCC kQtbo = BoxCode("QTBO");
constexpr FourCC kQxmi = BoxCode("QXMI");
constexpr FourCC kQxok = BoxCode("QXOK");

// A record that counts its entries, all of one size.
struct ListLayout {
  // Empty unless the record counts entry `index` and holds all of it.
  ByteSpan Entry(ByteSpan record, uint32_t index) const {
    if (index >= ByteReader(record).Skip(countOffset).U32()) return {};
    return Slice(record, HeaderSize() + uint64_t{index} * entrySize, entrySize)
        .value_or(ByteSpan());
  }
  uint32_t HeaderSize() const { return countOffset + sizeof(uint32_t); }

  uint32_t countOffset;
  uint32_t entrySize;
};

constexpr ListLayout kQcdtList = {.countOffset = 16, .entrySize = 24};
constexpr ListLayout kQtboList = {.countOffset = 8, .entrySize = 20};
constexpr uint32_t kThumbnailSizeOffset = 16;
constexpr uint32_t kThumbnailOffset = 24;

constexpr RecordProperty kProperties[] = {
    {PZC_META_THMB_WIDTH, kThmb, U16At(12)},
    {PZC_META_THMB_HEIGHT, kThmb, U16At(14)},
    {PZC_META_THMB_SIZE, kThmb, U32At(kThumbnailSizeOffset)},
    {PZC_META_THMB_VALUE16, kThmb, U16At(20)},
    {PZC_META_QCTP_VALUE, kQctp, U32At(12)},
    {PZC_META_QCDT_COUNT, kQctp, U32At(kQcdtList.countOffset)},
    {PZC_META_QXMI_VALUE, kQxmi, U32At(8)},
    {PZC_META_QXOK_VALUE, kQxok, U32At(8)},
    {PZC_META_QTBO_COUNT, kQtbo, U32At(kQtboList.countOffset)},
    {PZC_META_COMPRESSOR_VERSION, kQxcv, BytesAt(8, 30)},
};

constexpr FieldProperty kQcdtFields[] = {
    {PZC_META_QCDT_VALUE1, U32At(12)},
    {PZC_META_QCDT_VALUE2, U32At(20)},
};

constexpr FieldProperty kQtboFields[] = {
    {PZC_META_QTBO_INDEX, U32At(0)},
    {PZC_META_QTBO_OFFSET, U64At(4)},
    {PZC_META_QTBO_SIZE, U64At(12)},
};

std::optional<PzcVAR> GetQcdtProperty(ByteSpan qctp, uint32_t id, uint32_t index) {
  const auto entry = FirstBox(kQcdtList.Entry(qctp, index));
  if (!entry || entry->type != kQcdt || entry->bytes.size() != kQcdtList.entrySize) {
    return std::nullopt;
  }
  return ReadListedField(kQcdtFields, id, entry->bytes);
}

std::optional<PzcVAR> GetQtboProperty(ByteSpan qtbo, uint32_t id, uint32_t index) {
  const ByteSpan entry = kQtboList.Entry(qtbo, index);
  if (entry.empty()) return std::nullopt;
  if (id != PZC_META_QTBO_ENTRY) return ReadListedField(kQtboFields, id, entry);
  std::vector<uint8_t> inHostOrder = CopyOf(entry);
  for (const FieldProperty& row : kQtboFields) {
    ToHostOrder(std::span(inHostOrder).subspan(row.field.offset, row.field.size), row.field.size);
  }
  return PzcVAR(inHostOrder, PzcVariantType::kUInt8);
}

std::optional<PzcVAR> GetThumbnail(ByteSpan thmb) {
  const uint32_t size = ByteReader(thmb).Skip(kThumbnailSizeOffset).U32();
  return BytesAt(kThumbnailOffset, size).ReadFrom(thmb);
}

}  // namespace

bool PzvOrvelMetadataBox::Parse(ByteSpan bytes) {
  auto records = MakerRecords::Walk(bytes);
  if (!records) return false;
  while (const auto record = records->Next()) {
    const FourCC type = record->type;
    if (type == kQxcv || type == kQtbo || type == kThmb) m_records.Keep(*record);
    if (type == kQxop) ParseQXOP(*record);
    if (PzvQMTBox::IsQmt(type)) ParseQMT(*record);
    if (type == kQctp && !ParseQCTP(*record)) return false;
  }
  return true;
}

bool PzvOrvelMetadataBox::ParseQCTP(const BoxView& box) {
  if (box.bytes.size() < kQcdtList.HeaderSize()) return false;
  m_records.Keep(box);
  return true;
}

void PzvOrvelMetadataBox::ParseQXOP(const BoxView& box) {
  m_records.KeepChildren(box, {kQxfb, kQxid, kQxmi, kQxok, kQxcm});
}

void PzvOrvelMetadataBox::ParseQMT(const BoxView& box) {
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
  for (const auto& [type, block] : m_tiffBlocks) {
    if (query.tag != 0 && query.tag != type) continue;
    if (auto value = block.GetTag(query.id, query.index)) return value;
  }
  return std::nullopt;
}

std::optional<PzcVAR> PzvOrvelMetadataBox::GetRecordProperty(
    const PzcMetadata::Query& query) const {
  const uint32_t index = query.index.value_or(0);
  switch (query.id) {
    case PZC_META_QCDT_VALUE1:
    case PZC_META_QCDT_VALUE2:
      if (query.tag != 0 && query.tag != kQcdt) return std::nullopt;
      return GetQcdtProperty(m_records.Find(kQctp), query.id, index);
    case PZC_META_QTBO_ENTRY:
    case PZC_META_QTBO_INDEX:
    case PZC_META_QTBO_OFFSET:
    case PZC_META_QTBO_SIZE:
      return GetQtboProperty(m_records.Find(kQtbo, query.tag), query.id, index);
    case PZC_META_THUMBNAIL_JPEG:
      return GetThumbnail(m_records.Find(kThmb, query.tag));
    default:
      return m_records.GetField(kProperties, query);
  }
}

}  // namespace vyr
