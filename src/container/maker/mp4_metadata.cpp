#include "container/maker/mp4_metadata.h"

namespace vyr {
namespace {

constexpr FourCC kQxlg = BoxCode("QXLG");
constexpr FourCC kQxrf = BoxCode("QXRF");
constexpr FourCC kQxlc = BoxCode("QXLC");
constexpr FourCC kQxth = BoxCode("QXTH");
constexpr FourCC kQxda = BoxCode("QXDA");

constexpr RecordProperty kProperties[] = {
    {PZC_META_QXLG_VALUE1, kQxlg, U32At(8)},
    {PZC_META_QXLG_VALUE2, kQxlg, U32At(12)},
    {PZC_META_QXRF_VALUE, kQxrf, U32At(8)},
    {PZC_META_COMPRESSOR_VERSION, kQxcv, RestFrom(8)},
    {PZC_META_THUMBNAIL_JPEG, kQxda, RestFrom(8)},
    {PZC_META_QXLC_VALUE1, kQxlc, U32At(8)},
    {PZC_META_QXLC_VALUE2, kQxlc, U32At(12)},
};

}  // namespace

bool QnpMetadata::Parse(ByteSpan bytes) {
  auto records = MakerRecords::Walk(bytes);
  if (!records) return false;
  while (const auto record = records->Next()) {
    if (record->type == kQxcv) m_records.Keep(*record);
    if (record->type == kQxop) ParseQXOP(*record);
    if (record->type == kQxth && !ParseQXTH(*record)) return false;
  }
  return true;
}

void QnpMetadata::ParseQXOP(const BoxView& box) {
  m_records.KeepChildren(box, {kQxfb, kQxlc, kQxid, kQxrf, kQxlg, kQxcm});
}

bool QnpMetadata::ParseQXTH(const BoxView& box) {
  for (PzcBoxCursor children(box.bytes); const auto child = children.Next();) {
    if (child->type != kQxda) break;
    m_records.Keep(*child);
    m_thumbnail = {};
    if (!m_thumbnail.Open(child->Body())) return false;
  }
  return true;
}

std::optional<PzcVAR> QnpMetadata::Answer(const Query& query) const {
  if (auto field = m_records.GetField(kProperties, query)) return field;
  return m_thumbnail.GetTag(query.id, query.index);
}

}  // namespace vyr
